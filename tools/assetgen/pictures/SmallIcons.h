// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>

// 16-px toolbar and tab icons of the demonstrated product and the spreadsheet window, drawn in a
// 16-unit box scaled to the rectangle given.
class SmallIcons {
public:
  static void OpenFolder(QPainter& APainter, const QRectF& ARect);
  static void Magnifier(QPainter& APainter, const QRectF& ARect);
  static void Printer(QPainter& APainter, const QRectF& ARect);
  static void Sheet(QPainter& APainter, const QRectF& ARect);
  static void Students(QPainter& APainter, const QRectF& ARect);
  static void Chart(QPainter& APainter, const QRectF& ARect);
  static void Save(QPainter& APainter, const QRectF& ARect);
  static void Undo(QPainter& APainter, const QRectF& ARect);
  static void Redo(QPainter& APainter, const QRectF& ARect);
  static void Paste(QPainter& APainter, const QRectF& ARect);
  static void Copy(QPainter& APainter, const QRectF& ARect);
  static void Filter(QPainter& APainter, const QRectF& ARect);
  static void Sort(QPainter& APainter, const QRectF& ARect);
  static void Sum(QPainter& APainter, const QRectF& ARect);
  static void Balance(QPainter& APainter, const QRectF& ARect);
  static void Info(QPainter& APainter, const QRectF& ARect);
};
