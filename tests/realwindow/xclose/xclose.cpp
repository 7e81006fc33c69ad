// Asks a window to close the way a window manager does (a WM_DELETE_WINDOW client message),
// for X servers that run without one. Usage: xclose WINDOW_ID
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static xcb_atom_t Atom(xcb_connection_t* AConnection, const char* AName) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(AConnection, xcb_intern_atom(AConnection, 0, std::strlen(AName), AName), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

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
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(connection, "WM_PROTOCOLS");
  event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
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
