// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Watching a program's windows from outside, on a running X server. Shared by the real-window
// tests' and the benchmarks' watchers.
#include <xcb/xcb.h>

#include <chrono>
#include <string>

namespace xwatch {

using Clock = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* AConnection, const char* AName);
// The viewable top-level window with the caption (as _NET_WM_NAME or WM_NAME), or 0; under a
// window manager, the one inside a frame.
xcb_window_t FindMapped(xcb_connection_t* AConnection, xcb_window_t ARoot, const std::string& ACaption);
bool Viewable(xcb_connection_t* AConnection, xcb_window_t AWindow);
// A WM_PROTOCOLS client message for AWindow, as a window manager sends one: the protocol's
// name (WM_DELETE_WINDOW, _NET_WM_PING) and the time it names.
xcb_client_message_event_t ProtocolMessage(xcb_connection_t* AConnection, xcb_window_t AWindow, const char* AProtocol,
                                           uint32_t ATime);
// Asks AWindow's program to answer (_NET_WM_PING, as window managers do); ATime tells the answer
// apart from others.
void SendPing(xcb_connection_t* AConnection, xcb_window_t AWindow, uint32_t ATime);
double MillisecondsSince(Clock::time_point AStart);

}  // namespace xwatch
