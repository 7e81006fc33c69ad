// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DesktopPanel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {
// An xcb reply, freed with the library's allocator. Errors are asked for and dropped: a window
// may go while it is looked at, and the error would otherwise reach the toolkit's event loop.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply gives an empty pointer, so callers test the result before they read from it.
template <typename T>
Reply<T> Take(T* AReply, xcb_generic_error_t* AError) {
  std::free(AError);
  return Reply<T>(AReply, &std::free);
}

// The 1 asks only for an atom that exists already: a name nobody has used yet gives XCB_ATOM_NONE
// instead of being created, and so does a failed request. Each call waits for the server's answer.
xcb_atom_t Atom(xcb_connection_t* AConnection, const char* AName) {
  xcb_generic_error_t* error = nullptr;
  const auto reply = Take(
      xcb_intern_atom_reply(AConnection, xcb_intern_atom(AConnection, 1, std::strlen(AName), AName), &error), error);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The pointers lead into the connection's own setup data: they are not to be freed and hold only
// while the connection is open.
std::vector<const xcb_screen_t*> Screens(xcb_connection_t* AConnection) {
  std::vector<const xcb_screen_t*> screens;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(AConnection)); it.rem; xcb_screen_next(&it))
    screens.push_back(it.data);
  return screens;
}

// Whether the window manager keeps part of a screen clear: a work area (_NET_WORKAREA, one for
// each desktop) smaller than the screen.
bool EdgeKept(xcb_connection_t* AConnection, const std::vector<const xcb_screen_t*>& AScreens) {
  const xcb_atom_t workArea = Atom(AConnection, "_NET_WORKAREA");
  if (workArea == XCB_ATOM_NONE) return false;
  std::vector<xcb_get_property_cookie_t> cookies;
  // All requests go out before the first reply is awaited, so several screens cost about one round
  // trip. The length counts 32-bit units: room for 64 desktops of four numbers each.
  for (const xcb_screen_t* screen : AScreens)
    cookies.push_back(xcb_get_property(AConnection, 0, screen->root, workArea, XCB_ATOM_CARDINAL, 0, 4 * 64));
  bool kept = false;
  for (size_t i = 0; i < cookies.size(); ++i) {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Take(xcb_get_property_reply(AConnection, cookies[i], &error), error);
    // A root without the property still gets a reply, but with format 0; its value must not be
    // read as 32-bit numbers.
    if (!reply || reply->format != 32) continue;
    const auto* area = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so a quarter of it counts the numbers, and an incomplete last group
    // is left out. Each group is x, y, width, height: on a 1920 by 1080 screen, 0, 0, 1920, 1050
    // counts as kept, since 1050 is less than 1080.
    for (int at = 0; at + 4 <= xcb_get_property_value_length(reply.get()) / 4; at += 4)
      kept = kept || area[at + 2] < AScreens[i]->width_in_pixels || area[at + 3] < AScreens[i]->height_in_pixels;
  }
  return kept;
}

// The children of all the windows, asked at once.
std::vector<xcb_window_t> Children(xcb_connection_t* AConnection, const std::vector<xcb_window_t>& AParents) {
  std::vector<xcb_query_tree_cookie_t> cookies;
  for (xcb_window_t parent : AParents) cookies.push_back(xcb_query_tree(AConnection, parent));
  std::vector<xcb_window_t> children;
  for (xcb_query_tree_cookie_t cookie : cookies) {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Take(xcb_query_tree_reply(AConnection, cookie, &error), error);
    // A window that closed since its parent was listed has no reply; the others still count.
    if (!reply) continue;
    const xcb_window_t* first = xcb_query_tree_children(reply.get());
    children.insert(children.end(), first, first + xcb_query_tree_children_length(reply.get()));
  }
  return children;
}

// The window manager's clients (_NET_CLIENT_LIST) on all the roots.
std::vector<xcb_window_t> Clients(xcb_connection_t* AConnection, const std::vector<xcb_window_t>& ARoots) {
  const xcb_atom_t list = Atom(AConnection, "_NET_CLIENT_LIST");
  std::vector<xcb_window_t> clients;
  if (list == XCB_ATOM_NONE) return clients;
  std::vector<xcb_get_property_cookie_t> cookies;
  // The length is in units of four bytes: this is the largest whose byte count still fits 32 bits,
  // so the list comes whole.
  for (xcb_window_t root : ARoots)
    cookies.push_back(xcb_get_property(AConnection, 0, root, list, XCB_ATOM_WINDOW, 0, UINT32_MAX / 4));
  for (xcb_get_property_cookie_t cookie : cookies) {
    xcb_generic_error_t* error = nullptr;
    const auto reply = Take(xcb_get_property_reply(AConnection, cookie, &error), error);
    if (!reply || reply->format != 32) continue;
    const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    clients.insert(clients.end(), first, first + xcb_get_property_value_length(reply.get()) / 4);
  }
  return clients;
}

bool HasAtom(const xcb_get_property_reply_t* AReply, xcb_atom_t AAtom) {
  if (!AReply || AReply->format != 32) return false;
  const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(AReply));
  const auto* last = first + xcb_get_property_value_length(AReply) / 4;
  return std::find(first, last, AAtom) != last;
}

// Whether one of the windows is a mapped dock. Every reply is taken, so none is left behind in
// the connection the toolkit shares.
bool AnyMappedDock(xcb_connection_t* AConnection, const std::vector<xcb_window_t>& AWindows) {
  const xcb_atom_t type = Atom(AConnection, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t dock = Atom(AConnection, "_NET_WM_WINDOW_TYPE_DOCK");
  if (type == XCB_ATOM_NONE || dock == XCB_ATOM_NONE) return false;  // no window has ever said it is one
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_window_attributes_cookie_t>> cookies;
  for (xcb_window_t window : AWindows)
    cookies.emplace_back(xcb_get_property(AConnection, 0, window, type, XCB_ATOM_ATOM, 0, 32),
                         xcb_get_window_attributes(AConnection, window));
  bool found = false;
  for (const auto& [typeCookie, attributesCookie] : cookies) {
    xcb_generic_error_t* error = nullptr;
    const auto types = Take(xcb_get_property_reply(AConnection, typeCookie, &error), error);
    error = nullptr;
    const auto attributes = Take(xcb_get_window_attributes_reply(AConnection, attributesCookie, &error), error);
    // Only an unmapped window is ruled out: one that is mapped inside an unmapped parent
    // (unviewable) still counts.
    found = found || (HasAtom(types.get(), dock) && attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED);
  }
  return found;
}
}  // namespace

// The work area is asked first, as it takes few requests; only when it shows nothing are the
// windows gathered and each asked for its type and state.
bool X11DesktopHasPanel(xcb_connection_t* AConnection) {
  const std::vector<const xcb_screen_t*> screens = Screens(AConnection);
  if (EdgeKept(AConnection, screens)) return true;
  std::vector<xcb_window_t> roots;
  for (const xcb_screen_t* screen : screens) roots.push_back(screen->root);
  std::vector<xcb_window_t> windows = Clients(AConnection, roots);
  const std::vector<xcb_window_t> topLevel = Children(AConnection, roots);
  const std::vector<xcb_window_t> framed = Children(AConnection, topLevel);
  windows.insert(windows.end(), topLevel.begin(), topLevel.end());
  windows.insert(windows.end(), framed.begin(), framed.end());
  // A client is often found both in the list and in the tree. Since unique drops only equal
  // neighbours, the sort must come first: 7, 3, 7 becomes 3, 7, 7 and then 3, 7, so no window is
  // asked twice.
  std::sort(windows.begin(), windows.end());
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  return AnyMappedDock(AConnection, windows);
}
