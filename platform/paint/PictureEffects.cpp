// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PictureEffects.h"

#include <QPainter>

// Turns a picture into a pixmap ready to blit: scaled to device pixels, greyed if asked, then
// drawn at reduced opacity over transparency. Greying works on a converted copy, so the caller's
// image keeps its colours.
QImage Grayed(const QImage& ASource) {
  QImage image = ASource.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // The weights add up to 1000 and the 500 rounds to nearest: white stays 255, pure red
      // becomes 76.
      const int grey = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) + 500) / 1000;
      line[x] = qRgba(grey, grey, grey, qAlpha(p));
    }
  }
  return image;
}

QPixmap RenderedPicture(const QImage& ASource, const QSize& ALogicalSize, qreal ARatio, bool AGrayed, int ABlend) {
  const QSize deviceSize = ALogicalSize * ARatio;
  QPixmap pixmap(deviceSize);
  pixmap.setDevicePixelRatio(ARatio);
  pixmap.fill(Qt::transparent);
  if (ASource.isNull() || deviceSize.isEmpty()) return pixmap;
  QImage image = ASource.size() == deviceSize
                     ? ASource
                     : ASource.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (AGrayed) image = Grayed(image);
  // Must match the pixmap's ratio, or at 1.5 the image would be drawn 1.5 times too large and cut
  // off.
  image.setDevicePixelRatio(ARatio);
  QPainter painter(&pixmap);
  painter.setOpacity(1.0 - qBound(0, ABlend, 100) / 100.0);
  painter.drawImage(QPointF(0, 0), image);
  return pixmap;
}
