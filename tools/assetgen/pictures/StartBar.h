// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>

// The yellow "start" bar of the splash, raised or pressed; also painted into the splash itself.
class StartBar {
public:
  static constexpr int kWidth = 237;
  static constexpr int kHeight = 54;
  static void Paint(QPainter& APainter, bool APressed);
};
