// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Building blocks of the large list icons, drawn in a 128-unit box.
class IconKit {
public:
  static QLinearGradient Vertical(qreal ATop, qreal ABottom, const QColor& AFrom, const QColor& ATo);
  // A block arrow pointing down (or up) with its shaft centred on AX, spanning ATop..ABottom.
  static QPainterPath BlockArrow(qreal AX, qreal ATop, qreal ABottom, qreal AWidth, bool ADown);
  // Fills APath with a glossy vertical gradient, outlined in ADark, with a soft shadow below.
  static void Glossy(QPainter& APainter, const QPainterPath& APath, const QColor& ALight, const QColor& ADark,
                     bool AShadow = true);
  // A white sheen over the upper part of APath.
  static void Sheen(QPainter& APainter, const QPainterPath& APath, qreal ATop, qreal ABottom, int AAlpha = 140);
  // A curved arrow along a circle (angles in degrees, counter-clockwise from 3 o'clock).
  static QPainterPath ArcArrow(const QPointF& ACenter, qreal ARadius, qreal AStart, qreal ASpan, qreal AWidth);
  static void Person(QPainter& APainter, const QPointF& AHead, qreal AScale, const QColor& ALight, const QColor& ADark);
};
