#pragma once
#include <xcb/xcb.h>

// Whether the X11 desktop shows a dock, panel or taskbar now: a mapped window of type
// _NET_WM_WINDOW_TYPE_DOCK, the mark every such program puts on its window. Looked for among the
// window manager's clients and the top two levels of windows (a client may sit in a frame), so
// that a panel the window manager leaves out of its list still counts.
bool X11DesktopHasPanel(xcb_connection_t* AConnection);
