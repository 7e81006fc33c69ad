// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Soft effects made from blurred layers: shadows, glows, depth of field. Integer arithmetic
// only, so the result is the same on every run.
class Effects {
public:
  // Three box-blur passes (close to a Gaussian) of radius ARadius device pixels, in place.
  static void Blur(QImage& AImage, int ARadius);
  // A soft shadow of APath (logical coordinates) under whatever is painted next.
  static void Shadow(QPainter& APainter, const QPainterPath& APath, const QPointF& AOffset, qreal ABlur,
                     const QColor& AColor);
};
