// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A stand-in for a desktop's taskbar, for X servers that run without one.
//   taskbar dock          maps a dock window (_NET_WM_WINDOW_TYPE_DOCK) along the top of the
//                         screen, one that keeps no edge clear (as one that hides itself),
//   taskbar edge          or a plain window that only keeps the top edge clear
//                         (_NET_WM_STRUT_PARTIAL), as a panel the window manager draws itself
//                         shows to others; prints its id once it is up, and stays until ended.
//   taskbar ping WINDOW   asks WINDOW's program twice in turn to answer (_NET_WM_PING), as window
//                         managers do: once both answers are back, the program has handled all it
//                         was sent before and what it did in answer. Status 1 if it has not
//                         answered within 20 seconds.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "XWatch.h"

namespace {
using xwatch::Atom;

void SetAtoms(xcb_connection_t* AConnection, xcb_window_t AWindow, const char* AName, xcb_atom_t AType,
              const uint32_t* AValues, uint32_t ACount) {
  xcb_change_property(AConnection, XCB_PROP_MODE_REPLACE, AWindow, Atom(AConnection, AName), AType, 32, ACount,
                      AValues);
}

// The next event, or nullptr once the deadline has passed or the connection is gone.
xcb_generic_event_t* NextEvent(xcb_connection_t* AConnection, std::chrono::steady_clock::time_point ADeadline) {
  for (;;) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(AConnection)) return event;
    if (xcb_connection_has_error(AConnection)) return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(ADeadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(AConnection), POLLIN, 0};
    poll(&fd, 1, int(left));
  }
}

int Show(xcb_connection_t* AConnection, xcb_screen_t* AScreen, bool ADock) {
  const uint16_t height = 30;
  const xcb_window_t window = xcb_generate_id(AConnection);
  const uint32_t values[] = {AScreen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(AConnection, XCB_COPY_FROM_PARENT, window, AScreen->root, 0, 0, AScreen->width_in_pixels, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, AScreen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  xcb_change_property(AConnection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 7, "taskbar");
  // At the top, where it was put (USPosition, USSize).
  const uint32_t hints[18] = {1 | 2, 0, 0, AScreen->width_in_pixels, height};
  xcb_change_property(AConnection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      18, hints);
  if (ADock) {
    const xcb_atom_t dock = Atom(AConnection, "_NET_WM_WINDOW_TYPE_DOCK");
    SetAtoms(AConnection, window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, &dock, 1);
  } else {
    const uint32_t strut[] = {0, 0, height, 0, 0, 0, 0, 0, 0, uint32_t(AScreen->width_in_pixels - 1), 0, 0};
    SetAtoms(AConnection, window, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, strut, 12);
  }
  xcb_map_window(AConnection, window);
  xcb_flush(AConnection);
  bool told = false;
  while (xcb_generic_event_t* event = xcb_wait_for_event(AConnection)) {
    if (!told && (event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      std::printf("%u\n", window);
      std::fflush(stdout);
      told = true;
    }
    std::free(event);
  }
  return 0;  // the server went away
}

int Ping(xcb_connection_t* AConnection, xcb_screen_t* AScreen, xcb_window_t AWindow) {
  // The answer comes to the root window, for those that watch its own structure (as the toolkit
  // sends it) or its children's (as window managers expect it).
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(AConnection, AScreen->root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t protocols = Atom(AConnection, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(AConnection, "_NET_WM_PING");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Told apart from the window manager's own pings by their times, which no server gives.
  for (uint32_t token = 1; token <= 2; ++token) {
    xwatch::SendPing(AConnection, AWindow, token);
    xcb_flush(AConnection);
    bool answered = false;
    while (!answered) {
      xcb_generic_event_t* event = NextEvent(AConnection, deadline);
      if (!event) {
        std::fprintf(stderr, "taskbar: window %u did not answer ping %u\n", AWindow, token);
        return 1;
      }
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
        answered = reply->window == AScreen->root && reply->type == protocols && reply->data.data32[0] == ping &&
                   reply->data.data32[1] == token;
      }
      std::free(event);
    }
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc >= 2 ? argv[1] : "";
  const bool ping = argc == 3 && std::strcmp(mode, "ping") == 0;
  if (!ping && (argc != 2 || (std::strcmp(mode, "dock") != 0 && std::strcmp(mode, "edge") != 0))) {
    std::fprintf(stderr, "usage: taskbar dock | taskbar edge | taskbar ping WINDOW_ID\n");
    return 2;
  }
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "taskbar: cannot open the display\n");
    return 1;
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const int status = ping ? Ping(connection, screens.data, std::strtoul(argv[2], nullptr, 0))
                          : Show(connection, screens.data, std::strcmp(mode, "dock") == 0);
  xcb_disconnect(connection);
  return status;
}
