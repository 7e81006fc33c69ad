// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "TextLayout.h"

#include <algorithm>
#include <cmath>

#include "FontMap.h"

QPointF TopAlignedBaseline(const TFont& AFont, const QPointF& ACellTopLeft, qreal ARatio) {
  // Rounded in device pixels, as the named face at that size would be.
  const qreal ascent = std::round(std::max(1, AFont.Height) * EmAscent(AFont) * ARatio) / ARatio;
  return ACellTopLeft + QPointF(0, ascent);
}
