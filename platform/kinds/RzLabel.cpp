// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzLabel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Colors.h"
#include "FontMap.h"
#include "PaintCache.h"
#include "TextLayout.h"

TRzLabel::TRzLabel(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

void TRzLabel::SetTransparent(bool AValue) { SetProperty(transparent_, AValue); }

void TRzLabel::SetTextStyle(TTextStyle AValue) { SetProperty(textStyle_, AValue); }

void TRzLabel::SetShadowColor(TColor AValue) { SetProperty(shadowColor_, AValue); }

void TRzLabel::SetShadowDepth(int AValue) { SetProperty(shadowDepth_, AValue); }

void TRzLabel::Paint(QPainter& APainter) {
  const bool enabled = EffectivelyEnabled();
  PaintLook(APainter, enabled,
            [this, enabled](QPainter& painter, const QSize& size) { Render(painter, size, enabled); });
}

void TRzLabel::Render(QPainter& APainter, const QSize& ASize, bool AEnabled) const {
  if (!transparent_) APainter.fillRect(QRect(QPoint(0, 0), ASize), ToQColor(Color()));
  const QFont font = ToQFont(Font());
  APainter.setFont(font);
  const QString text = QString::fromStdString(Caption());
  const qreal ratio = PaintRatio(APainter);
  const QPointF baseline = TopAlignedBaseline(Font(), QPointF(0, 0), ratio);
  // Copies are offset by whole device pixels, rounded down: at a fractional scale a copy half a
  // pixel lower would smear into one more row, below the bottom the text has at 1x.
  const auto drawAt = [&](int ADx, int ADy, const QColor& AColor) {
    APainter.setPen(AColor);
    APainter.drawText(baseline + QPointF(std::floor(ADx * ratio), std::floor(ADy * ratio)) / ratio, text);
  };
  if (!AEnabled) {
    drawAt(0, 0, ToQColor(clGrayText));
    return;
  }
  const QColor color = ToQColor(Font().Color), shadow = ToQColor(shadowColor_);
  const QColor light = ToQColor(clBtnHighlight);
  // Embossed and engraved looks: copies one way in the light colour, the other way in the shadow
  // colour. A depth above 2 deepens the cut on the shadow side; the main text moves in by as much
  // so that no copy is cut off at the top-left edge.
  const int deep = std::max(1, shadowDepth_ - 1);
  switch (textStyle_) {
    case tsShadow:
      drawAt(shadowDepth_, shadowDepth_, shadow);
      drawAt(0, 0, color);
      break;
    case tsRaised:
      drawAt(0, 0, light);
      for (int d = 1; d <= deep; ++d) drawAt(1 + d, 1 + d, shadow);
      drawAt(1, 1, color);
      break;
    case tsRecessed:
      for (int d = 0; d < deep; ++d) drawAt(d, d, shadow);
      drawAt(deep + 1, deep + 1, light);
      drawAt(deep, deep, color);
      break;
    case tsNormal:
      drawAt(0, 0, color);
      break;
  }
}
