// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The end of a closed top-level window whose form is gone, as the system chooses (SystemChoices).
// Internal.
#include <chrono>

class QWidget;

// How long a window ending AfterAMoment stays.
inline constexpr std::chrono::milliseconds WindowEndMoment{1000};

// Hidden now and freed as chosen. What a screen reader asks of it meanwhile is answered as gone.
// Nothing of its end is a call posted to the window: such a window serves nothing but its own
// deletion, so a call would be dropped and the window kept for good.
void EndTopLevelWindow(QWidget* AWindow);
