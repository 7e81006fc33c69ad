// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Gradient.h"

#include <QLinearGradient>
#include <QPainter>

// Blends colours channel by channel and fills rectangles with a ramp between two colours, or
// plainly when both are equal.
QColor Mix(const QColor& AFrom, const QColor& ATo, qreal AAmount) {
  // Rounds to the nearest step: 100 moved towards 255 by 0.55 is 185.25, so 185.
  const auto blend = [AAmount](int a, int b) { return qRound(a + (b - a) * AAmount); };
  return QColor(blend(AFrom.red(), ATo.red()), blend(AFrom.green(), ATo.green()), blend(AFrom.blue(), ATo.blue()),
                blend(AFrom.alpha(), ATo.alpha()));
}

void FillGradient(QPainter& APainter, const QRectF& ARect, const QColor& AStart, const QColor& AStop,
                  Qt::Orientation ADirection) {
  if (AStart == AStop) {
    APainter.fillRect(ARect, AStart);
    return;
  }
  // The corners of a QRectF lie on its true edges, not one short as a QRect's do.
  const QPointF end = ADirection == Qt::Vertical ? ARect.bottomLeft() : ARect.topRight();
  QLinearGradient gradient(ARect.topLeft(), end);
  gradient.setColorAt(0, AStart);
  gradient.setColorAt(1, AStop);
  APainter.fillRect(ARect, gradient);
}
