// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "FrameButtons.h"

namespace {
constexpr int ButtonSize = 18;
constexpr int ButtonSpacing = 5;
constexpr int RightMargin = 8;
}  // namespace

// The position in the result is the index ButtonPlace takes, so a button left out leaves no gap:
// without Maximise, Minimise moves to 1.
std::vector<FrameButton> OfferedButtons(Qt::WindowFlags AFlags) {
  std::vector<FrameButton> buttons;
  if (!(AFlags & Qt::WindowSystemMenuHint)) return buttons;
  if (AFlags & Qt::WindowCloseButtonHint) buttons.push_back(FrameButton::Close);
  if (AFlags & Qt::WindowMaximizeButtonHint) buttons.push_back(FrameButton::Maximise);
  if (AFlags & Qt::WindowMinimizeButtonHint) buttons.push_back(FrameButton::Minimise);
  return buttons;
}

// In a frame 206 wide and 30 high, button 0 has its left edge at 180 and button 1 at 157, both 6
// from the top.
QRect ButtonPlace(int AIndex, int AWidth, int ATitleHeight) {
  const int right = AWidth - RightMargin - AIndex * (ButtonSize + ButtonSpacing);
  return QRect(right - ButtonSize, (ATitleHeight - ButtonSize) / 2, ButtonSize, ButtonSize);
}
