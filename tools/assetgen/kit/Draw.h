// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small painting primitives shared by every picture: crisp 1-px lines, gradients, text.
class Draw {
public:
  // 1-px lines and frames on whole logical pixels (2 device pixels at 2x), never blurred.
  static void HLine(QPainter& APainter, qreal AX1, qreal AX2, qreal AY, const QColor& AColor);
  static void VLine(QPainter& APainter, qreal AX, qreal AY1, qreal AY2, const QColor& AColor);
  static void Frame(QPainter& APainter, const QRectF& ARect, const QColor& AColor);
  static void VGradient(QPainter& APainter, const QRectF& ARect, const QColor& ATop, const QColor& ABottom);
  static void HGradient(QPainter& APainter, const QRectF& ARect, const QColor& ALeft, const QColor& ARight);
  // Rounded rectangle with a 1-px outline inside ARect and a vertical gradient fill.
  static void RoundedBox(QPainter& APainter, const QRectF& ARect, qreal ARadius, const QColor& ATop,
                         const QColor& ABottom, const QColor& AOutline);
  static void Text(QPainter& APainter, const QRectF& ARect, int AFlags, const QString& AText, const QFont& AFont,
                   const QColor& AColor);
  static qreal TextWidth(const QString& AText, const QFont& AFont);
  static QColor Mix(const QColor& AFrom, const QColor& ATo, qreal AAmount);
};
