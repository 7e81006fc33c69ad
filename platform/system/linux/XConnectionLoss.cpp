#include <QGuiApplication>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "System.h"

namespace {
xcb_connection_t* connection = nullptr;

// The toolkit's event loop finds a dead X server and says so in one line. When Xlib meets it
// first instead (the loop's flush right after the server went: about one death in six under a
// window manager), the toolkit's Xlib handler writes a line of its own and Xlib two more. Either
// way the loop's line now, and its status; should both meet it, the message filter leaves out
// the repeat.
int ConnectionBroke(Display*) {
  qWarning("The X11 connection broke (error %d). Did the X11 server die?", xcb_connection_has_error(connection));
  std::exit(1);
}
}  // namespace

void ReportLostDisplayInOneLine() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  connection = x11->connection();
  XSetIOErrorHandler(ConnectionBroke);
}
