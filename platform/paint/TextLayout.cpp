#include "TextLayout.h"

#include <QFontMetrics>
#include <cmath>

namespace {
// Share of the em above the baseline in the original faces.
constexpr double kEmAscent = 0.88;
}  // namespace

QRect TopAlignedTextRect(const QFont& AFont, const QRect& ABox) {
  const int size = AFont.pixelSize() > 0 ? AFont.pixelSize() : QFontMetrics(AFont).height();
  const int lift = QFontMetrics(AFont).ascent() - static_cast<int>(std::lround(size * kEmAscent));
  return lift > 0 ? ABox.adjusted(0, -lift, 0, 0) : ABox;
}
