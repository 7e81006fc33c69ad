// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <xcb/xcb.h>

// Whether the X11 desktop shows a dock, panel or taskbar now. Either the window manager keeps an
// edge of the screen clear (the work area is smaller than the screen: a panel that reserves its
// place, or one the window manager draws itself, as those with a shell of their own do), or a
// mapped window has the type _NET_WM_WINDOW_TYPE_DOCK, the mark every such program puts on its
// window; it is looked for among the window manager's clients and the top two levels of windows
// (a client may sit in a frame), so that one left out of the list still counts.
bool X11DesktopHasPanel(xcb_connection_t* AConnection);
