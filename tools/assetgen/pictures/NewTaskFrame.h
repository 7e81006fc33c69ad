// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>

// The product's window for creating a task from an Excel roster, around its middle part: file
// and worksheet boxes at the top, placement settings and a hint at the bottom. The window draws
// its real buttons over x 477..674 / y 3..36 and x 396..674 / y 385..421, so those stay plain.
class NewTaskFrame {
public:
  static constexpr int kWidth = 686;
  // Paints the frame at AHeight; returns the area for the sheet or roster grid.
  static QRectF Paint(QPainter& APainter, int AHeight, const QString& AHint);
};
