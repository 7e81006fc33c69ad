// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// The spreadsheet program's window around a worksheet: title bar (its close corner in red, where
// the preview draws its own close cross), menu tabs, ribbon, formula bar, sheet tabs and status
// bar. An invented program: no real product's marks or exact look.
class WorkbookWindow {
public:
  static constexpr int kWidth = 1051;
  static constexpr int kHeight = 726;

  struct Content {
    QString Title;  // workbook file name
    QString NameBox;  // active cell, e.g. "B3"
    QString Formula;  // its content
    QStringList SheetNames;  // tabs at the bottom
    int ActiveSheet = 0;
    QString Status;  // left part of the status bar
  };

  // Paints the window; returns the area for the worksheet grid.
  static QRectF Paint(QPainter& APainter, const Content& AContent);
};
