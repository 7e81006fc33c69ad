// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>

// The "开始" ribbon of the spreadsheet program: clipboard, font, alignment, number, styles,
// cells and editing groups.
class WorkbookRibbon {
public:
  static void Paint(QPainter& APainter, const QRectF& AArea);
};
