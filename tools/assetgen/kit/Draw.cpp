// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

// Paints edges as filled rectangles one logical unit thick instead of stroked lines, so
// whole-number coordinates cover full device pixels at either scale. Frame is assembled from the
// two line helpers, while the gradients span exactly the rectangle they fill. RoundedBox and Text
// change painter state and therefore save and restore it around their work.
void Draw::HLine(QPainter& APainter, qreal AX1, qreal AX2, qreal AY, const QColor& AColor) {
  APainter.fillRect(QRectF(AX1, AY, AX2 - AX1, 1), AColor);
}

void Draw::VLine(QPainter& APainter, qreal AX, qreal AY1, qreal AY2, const QColor& AColor) {
  APainter.fillRect(QRectF(AX, AY1, 1, AY2 - AY1), AColor);
}

void Draw::Frame(QPainter& APainter, const QRectF& ARect, const QColor& AColor) {
  HLine(APainter, ARect.left(), ARect.right(), ARect.top(), AColor);
  // QRectF's bottom edge lies just past the last row: top 10 and height 20 give bottom 30, so the
  // line fills 29 to 30.
  HLine(APainter, ARect.left(), ARect.right(), ARect.bottom() - 1, AColor);
  // The sides skip the corner rows already painted, otherwise a translucent colour would blend
  // twice there.
  VLine(APainter, ARect.left(), ARect.top() + 1, ARect.bottom() - 1, AColor);
  VLine(APainter, ARect.right() - 1, ARect.top() + 1, ARect.bottom() - 1, AColor);
}

void Draw::VGradient(QPainter& APainter, const QRectF& ARect, const QColor& ATop, const QColor& ABottom) {
  QLinearGradient gradient(ARect.topLeft(), ARect.bottomLeft());
  gradient.setColorAt(0, ATop);
  gradient.setColorAt(1, ABottom);
  APainter.fillRect(ARect, gradient);
}

void Draw::HGradient(QPainter& APainter, const QRectF& ARect, const QColor& ALeft, const QColor& ARight) {
  QLinearGradient gradient(ARect.topLeft(), ARect.topRight());
  gradient.setColorAt(0, ALeft);
  gradient.setColorAt(1, ARight);
  APainter.fillRect(ARect, gradient);
}

void Draw::RoundedBox(QPainter& APainter, const QRectF& ARect, qreal ARadius, const QColor& ATop, const QColor& ABottom,
                      const QColor& AOutline) {
  APainter.save();
  // A pen is centred on its path, so the half-unit inset keeps the stroke inside: with left at 10
  // the path runs at 10.5 and the stroke covers 10 to 11.
  const QRectF outline = ARect.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient gradient(ARect.topLeft(), ARect.bottomLeft());
  gradient.setColorAt(0, ATop);
  gradient.setColorAt(1, ABottom);
  APainter.setPen(QPen(AOutline, 1));
  APainter.setBrush(gradient);
  APainter.drawRoundedRect(outline, ARadius, ARadius);
  APainter.restore();
}

void Draw::Text(QPainter& APainter, const QRectF& ARect, int AFlags, const QString& AText, const QFont& AFont,
                const QColor& AColor) {
  APainter.save();
  APainter.setFont(AFont);
  APainter.setPen(AColor);
  APainter.drawText(ARect, AFlags, AText);
  APainter.restore();
}

qreal Draw::TextWidth(const QString& AText, const QFont& AFont) {
  return QFontMetricsF(AFont).horizontalAdvance(AText);
}

QColor Draw::Mix(const QColor& AFrom, const QColor& ATo, qreal AAmount) {
  // Blending 100 towards 200 by 0.25 gives 125. An amount outside 0 to 1 extrapolates and can
  // leave the 0 to 255 range QColor accepts.
  const auto blend = [AAmount](int A, int B) { return qRound(A + (B - A) * AAmount); };
  return QColor(blend(AFrom.red(), ATo.red()), blend(AFrom.green(), ATo.green()), blend(AFrom.blue(), ATo.blue()),
                blend(AFrom.alpha(), ATo.alpha()));
}
