// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "XWatch.h"

#include <cstdlib>
#include <cstring>

namespace xwatch {

namespace {
// Blocks for one round trip. The length 1024 counts 32-bit units, so at most 4096 bytes of the
// value come back and a longer one is cut. The bytes are taken as they are, whatever the
// property's type; an unset property or a failed request gives "".
std::string Title(xcb_connection_t* AConnection, xcb_window_t AWindow, xcb_atom_t AProperty) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      AConnection, xcb_get_property(AConnection, 0, AWindow, AProperty, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
  std::string title;
  if (reply)
    title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
  std::free(reply);
  return title;
}
}  // namespace

// The 0 passed for only_if_exists makes the server create a name it does not know yet, so
// XCB_ATOM_NONE means that the request itself failed.
xcb_atom_t Atom(xcb_connection_t* AConnection, const char* AName) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(AConnection, xcb_intern_atom(AConnection, 0, std::strlen(AName), AName), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_client_message_event_t ProtocolMessage(xcb_connection_t* AConnection, xcb_window_t AWindow, const char* AProtocol,
                                           uint32_t ATime) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = AWindow;
  message.type = Atom(AConnection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(AConnection, AProtocol);
  message.data.data32[1] = ATime;
  message.data.data32[2] = AWindow;  // the window a ping's answer names; other protocols ignore it
  return message;
}

void SendPing(xcb_connection_t* AConnection, xcb_window_t AWindow, uint32_t ATime) {
  const xcb_client_message_event_t message = ProtocolMessage(AConnection, AWindow, "_NET_WM_PING", ATime);
  // With an empty event mask the server delivers to the client that created the window. The
  // request is only queued here: it leaves with a flush or with the next wait for a reply on this
  // connection.
  xcb_send_event(AConnection, 0, AWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

// Viewable means that every ancestor is mapped too, so a mapped client in an unmapped frame does
// not count. A window that is already destroyed gives no reply, hence false.
bool Viewable(xcb_connection_t* AConnection, xcb_window_t AWindow) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(AConnection, xcb_get_window_attributes(AConnection, AWindow), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return viewable;
}

xcb_window_t FindMapped(xcb_connection_t* AConnection, xcb_window_t ARoot, const std::string& ACaption) {
  // Interned on the first call and kept for the process, so later calls need a connection to the
  // same X server.
  static const xcb_atom_t netName = Atom(AConnection, "_NET_WM_NAME");
  const auto matches = [&](xcb_window_t AWindow) {
    return Viewable(AConnection, AWindow) && (Title(AConnection, AWindow, netName) == ACaption ||
                                              Title(AConnection, AWindow, XCB_ATOM_WM_NAME) == ACaption);
  };
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(AConnection, xcb_query_tree(AConnection, ARoot), nullptr);
  if (!tree) return 0;
  xcb_window_t found = 0;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  // Children come bottom to top in stacking order, so among equal captions the lowest match wins.
  for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
    if (matches(children[i])) {
      found = children[i];
      continue;
    }
    // Under a window manager the program's window is a child of the frame it was put in.
    xcb_query_tree_reply_t* frame =
        xcb_query_tree_reply(AConnection, xcb_query_tree(AConnection, children[i]), nullptr);
    // The child may have been destroyed since the root was listed.
    if (!frame) continue;
    const xcb_window_t* inner = xcb_query_tree_children(frame);
    for (int j = 0; j < xcb_query_tree_children_length(frame) && !found; ++j)
      if (matches(inner[j])) found = inner[j];
    // inner points into this reply, so it is freed only after the search.
    std::free(frame);
  }
  std::free(tree);
  return found;
}

double MillisecondsSince(Clock::time_point AStart) {
  return std::chrono::duration<double, std::milli>(Clock::now() - AStart).count();
}

}  // namespace xwatch
