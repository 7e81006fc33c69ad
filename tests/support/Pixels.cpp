// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Pixels.h"

#include <QDir>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace harness {

// Renders a widget into an image and samples it back at logical points. Grab stores the pixel
// ratio on the image, and ColorAt reads it from there, so callers never scale coordinates
// themselves.
QImage Grab(QWidget* AWidget, qreal ADevicePixelRatio) {
  if (!AWidget) return {};
  QImage image(AWidget->size() * ADevicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ADevicePixelRatio);
  image.fill(Qt::transparent);
  AWidget->render(&image);
  return image;
}

QColor ColorAt(const QImage& AImage, const QPoint& ALogicalPoint) {
  const qreal dpr = AImage.devicePixelRatio();
  // At a ratio of 1.5 the logical point (3, 5) reads pixel (4, 7): int() cuts 4.5 and 7.5 down.
  return AImage.pixelColor(QPoint(int(ALogicalPoint.x() * dpr), int(ALogicalPoint.y() * dpr)));
}

// Alpha is not compared, so a transparent black is near an opaque one.
bool Near(const QColor& A, const QColor& B, int ATolerance) {
  return std::abs(A.red() - B.red()) <= ATolerance && std::abs(A.green() - B.green()) <= ATolerance &&
         std::abs(A.blue() - B.blue()) <= ATolerance;
}

int CountNear(const QImage& AImage, const QRect& ALogicalRect, const QColor& AColor, int ATolerance) {
  int count = 0;
  // QRect's bottom() and right() lie inside the rectangle, hence <=. One sample is taken per
  // logical point: a 10 by 10 rectangle gives at most 100 even at ratio 2.
  for (int y = ALogicalRect.top(); y <= ALogicalRect.bottom(); ++y)
    for (int x = ALogicalRect.left(); x <= ALogicalRect.right(); ++x)
      if (Near(ColorAt(AImage, QPoint(x, y)), AColor, ATolerance)) ++count;
  return count;
}

void Keep(const QImage& AImage, const char* AName) {
  const char* build = std::getenv("VEXLOR_BUILD_DIR");
  const QString folder = QString::fromLocal8Bit(build ? build : ".") + "/screenshots";
  QDir().mkpath(folder);
  AImage.save(folder + "/" + QString::fromUtf8(AName) + ".png");
}

}  // namespace harness
