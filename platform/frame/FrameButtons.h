// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The buttons of a window frame that the program draws itself (on Wayland, where the toolkit
// would otherwise draw maximise and minimise on every window): only those the window's flags
// allow, and where they sit.
#include <QRect>
#include <Qt>
#include <vector>

enum class FrameButton { Close, Maximise, Minimise };

// Right to left, as the frame shows them. A window without a system menu has none.
std::vector<FrameButton> OfferedButtons(Qt::WindowFlags AFlags);

// The place of the button at AIndex (0 is the rightmost) on the title bar of a frame AWidth wide
// and ATitleHeight high.
QRect ButtonPlace(int AIndex, int AWidth, int ATitleHeight);
