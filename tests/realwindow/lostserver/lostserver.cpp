// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The program's start on the X server of DISPLAY, then that server going away while the event
// loop is not looking. Once the connection has broken, the one to meet it first is Xlib (as when
// the toolkit flushes through Xlib right after the server went), or with LOSTSERVER_FIRST=toolkit
// the toolkit's event loop. Says "ready" on stdout when the test may kill the server; what goes to
// stderr and the status are for the test to judge.
#include "Application.h"
#include "DemoStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  const char* first = std::getenv("LOSTSERVER_FIRST");
  if (first && std::strcmp(first, "toolkit") == 0)
    QCoreApplication::processEvents();
  else
    XSync(x11->display(), False);
  std::fprintf(stderr, "lostserver: the lost server was not reported\n");
  return 3;
}
