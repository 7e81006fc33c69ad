// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The X server's own account of the windows, one line per event, for the real-window tests to wait
// on: every top-level window's mapping and unmapping with its caption, the keyboard focus, the
// window manager's active window and WM_STATE, and answers to pings. The server queues the events
// however busy the machine is, so a window up for a moment is never missed; nothing is polled.
// Lines: "MS map ID CAPTION", "MS unmap ID CAPTION", "MS gone ID CAPTION", "MS name ID CAPTION",
// "MS focus ID", "MS active ID", "MS state ID N", "MS wm ID", "MS pong ID SERIAL", "MS settled
// SERIAL" (window_settle's last word); MS counts from
// the start, ids are decimal as xdotool prints them. Ends with the X server, or with its parent.
// Usage: window_log
#include <sys/prctl.h>

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "XWatch.h"

namespace {

const auto start = xwatch::Clock::now();
xcb_connection_t* connection;
xcb_window_t root;
xcb_atom_t netName, utf8String, netActive, wmState, netWmCheck, protocols, ping, settled;

struct Window {
  std::string caption;
  bool mapped = false;
};
std::map<xcb_window_t, Window> windows;
xcb_window_t focus = XCB_NONE;

void Line(const char* AFormat, ...) __attribute__((format(printf, 1, 2)));
void Line(const char* AFormat, ...) {
  std::printf("%.1f ", xwatch::MillisecondsSince(start));
  va_list args;
  va_start(args, AFormat);
  std::vprintf(AFormat, args);
  va_end(args);
  std::putchar('\n');
  std::fflush(stdout);
}

// The first 32-bit value of a property, or 0 when it is not set.
uint32_t Cardinal(xcb_window_t AWindow, xcb_atom_t AProperty) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, AWindow, AProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
  uint32_t value = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return value;
}

// A text property in UTF-8 or Latin-1 as it is; "" for other encodings (a program may set a
// compound-text WM_NAME before its UTF-8 _NET_WM_NAME).
std::string Text(xcb_window_t AWindow, xcb_atom_t AProperty) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, AWindow, AProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
  std::string text;
  if (reply && (reply->type == utf8String || reply->type == XCB_ATOM_STRING))
    text.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return text;
}

std::string Caption(xcb_window_t AWindow) {
  std::string caption = Text(AWindow, netName);
  return caption.empty() ? Text(AWindow, XCB_ATOM_WM_NAME) : caption;
}

void SetMapped(xcb_window_t AWindow, bool AMapped) {
  Window& window = windows[AWindow];
  if (window.mapped == AMapped) return;
  window.mapped = AMapped;
  Line("%s %u %s", AMapped ? "map" : "unmap", AWindow, window.caption.c_str());
}

// Follows a window from now on. Its events are selected before its state is read, so whatever
// happens after the read arrives as an event; a window mapped before it was followed (a client
// the window manager framed at once) is reported from the read.
void Follow(xcb_window_t AWindow) {
  if (windows.count(AWindow)) return;
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
  xcb_change_window_attributes(connection, AWindow, XCB_CW_EVENT_MASK, &mask);
  Window& window = windows[AWindow];
  window.caption = Caption(AWindow);
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, AWindow), nullptr);
  if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED) SetMapped(AWindow, true);
  std::free(attributes);
}

// The top-level window that holds the focus (or the frame around it, or a window's own child).
xcb_window_t TopLevel(xcb_window_t AWindow) {
  while (AWindow != XCB_NONE && AWindow != root && AWindow != XCB_INPUT_FOCUS_POINTER_ROOT) {
    const auto known = windows.find(AWindow);
    if (known != windows.end() && !known->second.caption.empty()) break;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, AWindow), nullptr);
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    std::free(tree);
    if (parent == root || parent == XCB_NONE) break;
    AWindow = parent;
  }
  return AWindow;
}

void FocusMoved() {
  xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t now = reply ? TopLevel(reply->focus) : focus;
  std::free(reply);
  if (now == focus) return;
  focus = now;
  Line("focus %u", focus);
}

void PropertyChanged(const xcb_property_notify_event_t* AEvent) {
  if (AEvent->window == root) {
    if (AEvent->atom == netActive) Line("active %u", Cardinal(root, netActive));
    if (AEvent->atom == netWmCheck && AEvent->state == XCB_PROPERTY_NEW_VALUE)
      Line("wm %u", Cardinal(root, netWmCheck));
    if (AEvent->atom == settled) Line("settled %u", Cardinal(root, settled));
    return;
  }
  if (AEvent->atom == wmState) Line("state %u %u", AEvent->window, Cardinal(AEvent->window, wmState));
  if (AEvent->atom == netName || AEvent->atom == XCB_ATOM_WM_NAME) {
    Window& window = windows[AEvent->window];
    const std::string caption = Caption(AEvent->window);
    if (caption == window.caption) return;
    window.caption = caption;
    Line("name %u %s", AEvent->window, caption.c_str());
  }
}

void Handle(xcb_generic_event_t* AEvent) {
  switch (AEvent->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
      const auto* event = reinterpret_cast<xcb_create_notify_event_t*>(AEvent);
      if (event->parent == root) Follow(event->window);
      break;
    }
    case XCB_MAP_NOTIFY:
      SetMapped(reinterpret_cast<xcb_map_notify_event_t*>(AEvent)->window, true);
      break;
    case XCB_UNMAP_NOTIFY:
      SetMapped(reinterpret_cast<xcb_unmap_notify_event_t*>(AEvent)->window, false);
      break;
    case XCB_DESTROY_NOTIFY: {
      const xcb_window_t window = reinterpret_cast<xcb_destroy_notify_event_t*>(AEvent)->window;
      const auto found = windows.find(window);
      if (found == windows.end()) break;
      SetMapped(window, false);
      Line("gone %u %s", window, found->second.caption.c_str());
      windows.erase(found);
      break;
    }
    case XCB_PROPERTY_NOTIFY:
      PropertyChanged(reinterpret_cast<xcb_property_notify_event_t*>(AEvent));
      break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      FocusMoved();
      break;
    case XCB_CLIENT_MESSAGE: {
      const auto* event = reinterpret_cast<xcb_client_message_event_t*>(AEvent);
      if (event->type == protocols && event->format == 32 && event->data.data32[0] == ping)
        Line("pong %u %u", event->data.data32[2], event->data.data32[1]);
      break;
    }
  }
}

}  // namespace

int main() {
  // A test killed outright takes its watcher with it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window_log: cannot open the display\n");
    return 1;
  }
  root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  netName = xwatch::Atom(connection, "_NET_WM_NAME");
  utf8String = xwatch::Atom(connection, "UTF8_STRING");
  netActive = xwatch::Atom(connection, "_NET_ACTIVE_WINDOW");
  wmState = xwatch::Atom(connection, "WM_STATE");
  netWmCheck = xwatch::Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  protocols = xwatch::Atom(connection, "WM_PROTOCOLS");
  ping = xwatch::Atom(connection, "_NET_WM_PING");
  settled = xwatch::Atom(connection, "_VEXLOR_SETTLED");

  // Structure too: answers to pings come to those who select it on the root (Qt's, at least).
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                        XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // What was there before: top-level windows, and clients inside window-manager frames.
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  for (int i = 0; tree && i < xcb_query_tree_children_length(tree); ++i) {
    const xcb_window_t top = xcb_query_tree_children(tree)[i];
    Follow(top);
    xcb_query_tree_reply_t* frame = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
    for (int j = 0; frame && j < xcb_query_tree_children_length(frame); ++j) Follow(xcb_query_tree_children(frame)[j]);
    std::free(frame);
  }
  std::free(tree);
  if (Cardinal(root, netWmCheck)) Line("wm %u", Cardinal(root, netWmCheck));
  FocusMoved();
  Line("ready");

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    Handle(event);
    std::free(event);
  }
  return 0;
}
