// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Asks a window to close the way a window manager does (a WM_DELETE_WINDOW client message),
// for X servers that run without one. Usage: xclose WINDOW_ID
#include <cstdio>
#include <cstdlib>

#include "XWatch.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xclose WINDOW_ID\n");
    return 2;
  }
  const xcb_window_t window = std::strtoul(argv[1], nullptr, 0);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "xclose: cannot open the display\n");
    return 1;
  }
  const xcb_client_message_event_t event =
      xwatch::ProtocolMessage(connection, window, "WM_DELETE_WINDOW", XCB_CURRENT_TIME);
  xcb_void_cookie_t cookie =
      xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  xcb_disconnect(connection);
  if (error) {
    std::fprintf(stderr, "xclose: no such window %s\n", argv[1]);
    std::free(error);
    return 1;
  }
  return 0;
}
