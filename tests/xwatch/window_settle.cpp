// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Returns once the window manager and the program have dealt with everything sent to them before
// it started: a frame-extents request the window manager answers (when one runs), then a ping the
// program answers, then the window manager again (for what the program asked of it meanwhile).
// Each goes after what came before it in their event queues, so a check that something did NOT
// happen (a window still up after Alt+F4, a dialog still above its raised owner) can look then.
// Prints the serial of its pings; window_log logs "settled SERIAL" after all their effects.
// Status 3 when the window is gone (or goes before the program answers).
// Usage: window_settle WINDOW_ID [TIMEOUT_S]
#include <poll.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "XWatch.h"

namespace {

xcb_connection_t* connection;
xcb_window_t root;
double timeoutMs;
const auto start = xwatch::Clock::now();

// The next event that ANSWERS says answers, or exits with status 1 at the deadline.
template <typename Answers>
void Await(const char* AWhat, Answers AAnswers) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool answered = AAnswers(event);
      std::free(event);
      if (answered) return;
    }
    const double left = timeoutMs - xwatch::MillisecondsSince(start);
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (left <= 0 || xcb_connection_has_error(connection) || poll(&descriptor, 1, static_cast<int>(left) + 1) < 0) {
      std::fprintf(stderr, "window_settle: no answer from %s\n", AWhat);
      std::exit(1);
    }
  }
}

void SyncWindowManager(xcb_window_t AProbe, xcb_atom_t AExtents, xcb_atom_t ARequest) {
  xcb_delete_property(connection, AProbe, AExtents);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = AProbe;
  request.type = ARequest;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  Await("the window manager", [&](xcb_generic_event_t* AEvent) {
    const auto* event = reinterpret_cast<xcb_property_notify_event_t*>(AEvent);
    return (AEvent->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && event->window == AProbe &&
           event->atom == AExtents && event->state == XCB_PROPERTY_NEW_VALUE;
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_settle WINDOW_ID [TIMEOUT_S]\n");
    return 2;
  }
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const xcb_window_t window = std::strtoul(argv[1], nullptr, 0);
  timeoutMs = (argc > 2 ? std::atof(argv[2]) : 20) * 1000;
  connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window_settle: cannot open the display\n");
    return 1;
  }
  root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t extents = xwatch::Atom(connection, "_NET_FRAME_EXTENTS");
  const xcb_atom_t request = xwatch::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t protocols = xwatch::Atom(connection, "WM_PROTOCOLS");
  const xcb_atom_t ping = xwatch::Atom(connection, "_NET_WM_PING");

  // The answer to a ping comes to the root window (Qt sends it to the root's structure selectors,
  // others to its substructure's); the window manager's to the probe.
  const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  const xcb_window_t probe = xcb_generate_id(connection);
  const uint32_t probeMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, -100, -100, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &probeMask);
  const xcb_atom_t wmCheck = xwatch::Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  xcb_get_property_reply_t* check = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, wmCheck, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool windowManager = check && xcb_get_property_value_length(check) == 4;
  std::free(check);

  if (windowManager) SyncWindowManager(probe, extents, request);
  const uint32_t serial = static_cast<uint32_t>(xwatch::MillisecondsSince(xwatch::Clock::time_point{}));
  // A window destroyed meanwhile answers nothing: its end is heard instead.
  const uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const xcb_void_cookie_t watched =
      xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &windowMask);
  if (xcb_generic_error_t* error = xcb_request_check(connection, watched)) {
    std::free(error);
    std::fprintf(stderr, "window_settle: no window %u\n", window);
    return 3;
  }
  xwatch::SendPing(connection, window, serial);
  xcb_flush(connection);
  Await("the program", [&](xcb_generic_event_t* AEvent) {
    const auto* event = reinterpret_cast<xcb_client_message_event_t*>(AEvent);
    if ((AEvent->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<xcb_destroy_notify_event_t*>(AEvent)->window == window) {
      std::fprintf(stderr, "window_settle: the window is gone\n");
      std::exit(3);
    }
    return (AEvent->response_type & 0x7f) == XCB_CLIENT_MESSAGE && event->type == protocols &&
           event->data.data32[0] == ping && event->data.data32[1] == serial;
  });
  if (windowManager) SyncWindowManager(probe, extents, request);
  // Last, a line for window_log ("settled SERIAL"): the events of all the above are logged before it.
  const xcb_atom_t settled = xwatch::Atom(connection, "_VEXLOR_SETTLED");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, settled, XCB_ATOM_CARDINAL, 32, 1, &serial);
  // A round trip before going: the server may drop what a client sent just before it hung up.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  xcb_disconnect(connection);
  std::printf("%u\n", serial);
  return 0;
}
