// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Glow.h"

#include <algorithm>
#include <vector>

namespace {
// One box pass over ACount values ASteps apart: each becomes the mean of its 2r+1 neighbours,
// with transparent pixels assumed beyond the edges.
void BoxPass(uchar* AData, int ACount, int AStep, int ARadius, std::vector<uchar>& ALine) {
  ALine.resize(ACount);
  for (int i = 0; i < ACount; ++i) ALine[i] = AData[i * AStep];
  const int window = 2 * ARadius + 1;
  int sum = 0;
  for (int i = 0; i <= std::min(ARadius, ACount - 1); ++i) sum += ALine[i];
  for (int i = 0; i < ACount; ++i) {
    AData[i * AStep] = static_cast<uchar>((sum + window / 2) / window);
    const int enter = i + ARadius + 1, leave = i - ARadius;
    if (enter < ACount) sum += ALine[enter];
    if (leave >= 0) sum -= ALine[leave];
  }
}
}  // namespace

void BlurAlpha(QImage& AMask, int ARadius) {
  if (ARadius < 1 || AMask.isNull()) return;
  // Three boxes of width 2r+1 give a Gaussian of sigma ~ r; its visible reach is about 2 sigma.
  const int box = std::max(1, ARadius / 2);
  const int width = AMask.width(), height = AMask.height();
  const int stride = static_cast<int>(AMask.bytesPerLine());
  uchar* bits = AMask.bits();
  std::vector<uchar> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) BoxPass(bits + y * stride, width, 1, box, line);
    for (int x = 0; x < width; ++x) BoxPass(bits + x, height, stride, box, line);
  }
}

QImage Halo(const QImage& AMask, const QColor& AColor, int ARadius, qreal AStrength) {
  QImage alpha = AMask.convertToFormat(QImage::Format_Alpha8);
  BlurAlpha(alpha, ARadius);
  QImage halo(alpha.size(), QImage::Format_ARGB32_Premultiplied);
  halo.setDevicePixelRatio(AMask.devicePixelRatio());
  const int strength = qRound(AStrength * 256);
  const int red = AColor.red(), green = AColor.green(), blue = AColor.blue();
  for (int y = 0; y < alpha.height(); ++y) {
    const uchar* in = alpha.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(halo.scanLine(y));
    for (int x = 0; x < alpha.width(); ++x) {
      const int a = std::min(255, (in[x] * strength) >> 8);
      out[x] = qRgba(red * a / 255, green * a / 255, blue * a / 255, a);
    }
  }
  return halo;
}
