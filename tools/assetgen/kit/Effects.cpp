// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Effects.h"

#include <algorithm>
#include <vector>

#include "Canvas.h"

namespace {

// One horizontal box-blur pass over each row of premultiplied ARGB pixels.
void BoxRows(std::vector<quint32>& APixels, int AWidth, int AHeight, int ARadius) {
  std::vector<quint32> line(AWidth);
  const int window = 2 * ARadius + 1;
  for (int y = 0; y < AHeight; ++y) {
    quint32* row = APixels.data() + static_cast<std::size_t>(y) * AWidth;
    // The averages are written into the row itself, so the reads need this untouched copy.
    std::copy(row, row + AWidth, line.begin());
    for (int channel = 0; channel < 4; ++channel) {
      const int shift = channel * 8;
      const auto value = [&](int AX) {
        // Positions beyond either end repeat the edge pixel, so an opaque border does not fade
        // towards transparent.
        return static_cast<int>((line[std::clamp(AX, 0, AWidth - 1)] >> shift) & 0xFF);
      };
      int sum = 0;
      for (int x = -ARadius; x <= ARadius; ++x) sum += value(x);
      for (int x = 0; x < AWidth; ++x) {
        // Adding half the window rounds to nearest: radius 1 gives window 3, and a sum of 5
        // becomes (5 + 1) / 3 = 2.
        const quint32 average = static_cast<quint32>((sum + window / 2) / window);
        row[x] = (row[x] & ~(0xFFu << shift)) | (average << shift);
        // Slides the window without summing it again: at x = 0 with radius 1 it adds pixel 2 and
        // drops pixel -1, which is clamped to pixel 0.
        sum += value(x + ARadius + 1) - value(x - ARadius);
      }
    }
  }
}

// Swaps rows and columns so that BoxRows can blur vertically too. The result is AHeight wide and
// AWidth high, so callers must swap the two sizes afterwards.
std::vector<quint32> Transposed(const std::vector<quint32>& APixels, int AWidth, int AHeight) {
  std::vector<quint32> result(APixels.size());
  for (int y = 0; y < AHeight; ++y)
    for (int x = 0; x < AWidth; ++x)
      result[static_cast<std::size_t>(x) * AHeight + y] = APixels[static_cast<std::size_t>(y) * AWidth + x];
  return result;
}

}  // namespace

void Effects::Blur(QImage& AImage, int ARadius) {
  if (ARadius < 1) return;
  const qreal ratio = AImage.devicePixelRatio();
  // Averaging channels separately needs premultiplied colour, otherwise the hidden colour of
  // transparent pixels would bleed into the edges.
  QImage image = AImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = image.width(), h = image.height();
  std::vector<quint32> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* source = reinterpret_cast<const quint32*>(image.constScanLine(y));
    std::copy(source, source + w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  for (int pass = 0; pass < 3; ++pass) BoxRows(pixels, w, h, ARadius);
  pixels = Transposed(pixels, w, h);
  for (int pass = 0; pass < 3; ++pass) BoxRows(pixels, h, w, ARadius);
  pixels = Transposed(pixels, h, w);
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w, reinterpret_cast<quint32*>(image.scanLine(y)));
  image.setDevicePixelRatio(ratio);
  AImage = image;
}

void Effects::Shadow(QPainter& APainter, const QPainterPath& APath, const QPointF& AOffset, qreal ABlur,
                     const QColor& AColor) {
  // Layer over the path's bounds plus room for the blur, in the painter's own coordinates.
  const QRectF bounds = APainter.transform()
                            .mapRect(APath.boundingRect().translated(AOffset))
                            .adjusted(-3 * ABlur - 2, -3 * ABlur - 2, 3 * ABlur + 2, 3 * ABlur + 2);
  // Rounding outwards to whole units loses none of the margin and gives the layer a whole-number
  // origin.
  const QRect area = bounds.toAlignedRect();
  const int scale = Canvas::ScaleOf(APainter);
  QImage layer(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter shape(&layer);
    shape.setRenderHint(QPainter::Antialiasing);
    // These calls apply to the path in reverse: offset, painter transform, shift to the layer
    // origin, then scale. The layer's pixel ratio is still 1 here, so the scale has to be
    // explicit.
    shape.scale(scale, scale);
    shape.translate(-area.topLeft());
    shape.setTransform(APainter.transform(), true);
    shape.translate(AOffset);
    shape.fillPath(APath, AColor);
  }
  // Blur takes device pixels: ABlur 3 at 2x gives 6 / 1.7, rounded to 4. Three passes then reach
  // 12 pixels, or 6 logical units, within the margin of 11.
  Blur(layer, qMax(1, qRound(ABlur * scale / 1.7)));
  layer.setDevicePixelRatio(scale);
  APainter.save();
  // The layer already contains the painter's transform, so leaving it active would apply it twice.
  APainter.resetTransform();
  APainter.drawImage(area.topLeft(), layer);
  APainter.restore();
}
