// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PixelGrid.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "PaintCache.h"

// Moves rectangles between logical and device coordinates through the painter's transform, and
// draws frames whose lines are rounded and inset in device pixels, then mapped back for filling.
QRect DevicePixels(const QPainter& APainter, const QRectF& ARect) {
  const QRectF mapped = APainter.deviceTransform().mapRect(ARect);
  // Right and bottom are inclusive in QRect, hence the -1: a right edge at 12.5 rounds to 13, so
  // pixel 12 is the last.
  return QRect(QPoint(qRound(mapped.left()), qRound(mapped.top())),
               QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
}

QRectF LogicalRect(const QPainter& APainter, const QRect& ADevice) {
  return APainter.deviceTransform().inverted().mapRect(QRectF(ADevice));
}

void DrawFrameLines(QPainter& APainter, const QRect& ARect, const QColor& AColor, int AInset) {
  const int line = std::max(1, qRound(PaintRatio(APainter)));
  const QRect outer = DevicePixels(APainter, ARect).adjusted(AInset * line, AInset * line, -AInset * line,
                                                              -AInset * line);
  if (outer.isEmpty()) return;
  APainter.save();
  APainter.setRenderHint(QPainter::Antialiasing, false);
  // The strips of the ring don't overlap, so a translucent colour is not laid twice at the
  // corners.
  for (const QRect& part : QRegion(outer) - QRegion(outer.adjusted(line, line, -line, -line)))
    APainter.fillRect(LogicalRect(APainter, part), AColor);
  APainter.restore();
}
