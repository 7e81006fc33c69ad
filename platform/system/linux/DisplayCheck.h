// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Empty when the platform the toolkit will use can reach its display; otherwise one line that
// says what is wrong (no display, display refused, unknown platform). Checked before the toolkit
// starts, because it aborts without one. With no platform chosen and only one of X11 and Wayland
// reachable, chooses that one (QT_QPA_PLATFORM) so that the toolkit does not try the other.
std::string MissingDisplayReason();
