// The program's start on the X server of DISPLAY, then that server going away while the event
// loop is not looking: once the connection has broken, Xlib is the first to meet it, as when the
// toolkit flushes through Xlib right after the server went. Says "ready" on stdout when the test
// may kill the server; what goes to stderr and the status are for the test to judge.
#include "Application.h"
#include "DemoStart.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <thread>

// Last: Xlib's macros would meet the names of the framework's headers.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

int main() {
  Application->Initialize();
  PrepareDemo();
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) {
    std::fprintf(stderr, "lostserver: not on X11\n");
    return 2;
  }
  std::puts("ready");
  std::fflush(stdout);
  // The toolkit's reader thread marks the connection broken as soon as the server has gone.
  for (int i = 0; i < 2000 && !xcb_connection_has_error(x11->connection()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  XSync(x11->display(), False);
  std::fprintf(stderr, "lostserver: Xlib did not report the lost server\n");
  return 3;
}
