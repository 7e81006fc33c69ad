// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <QPaintDevice>

// Allocates images at logical size times scale and sets that scale as the device pixel ratio
// before a painter opens, so drawing code works in logical units throughout.
QImage Canvas::Render(QSize ASize, int AScale, bool AAlpha, const std::function<void(QPainter&)>& ADraw) {
  QImage image(ASize * AScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(AAlpha ? Qt::transparent : Qt::white);
  image.setDevicePixelRatio(AScale);
  // 96 dpi, so the files say the same thing whatever screen painted them.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  ADraw(painter);
  // Painting is finished before the image is handed back, so no painter is still open on it.
  painter.end();
  return image;
}

int Canvas::ScaleOf(const QPainter& APainter) { return qRound(APainter.device()->devicePixelRatioF()); }

QImage Canvas::Layer(const QPainter& APainter, QSize ASize) {
  const int scale = ScaleOf(APainter);
  QImage layer(ASize * scale, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it must be cleared before anything is blended onto
  // it.
  layer.fill(Qt::transparent);
  layer.setDevicePixelRatio(scale);
  return layer;
}
