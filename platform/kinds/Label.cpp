// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Label.h"

#include <QPainter>

#include "Colors.h"
#include "FontMap.h"
#include "PaintCache.h"
#include "TextLayout.h"

TLabel::TLabel(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

void TLabel::SetTransparent(bool AValue) { SetProperty(transparent_, AValue); }

void TLabel::Paint(QPainter& APainter) {
  if (!transparent_) APainter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  const QFont font = ToQFont(Font());
  APainter.setFont(font);
  APainter.setPen(ToQColor(EffectivelyEnabled() ? Font().Color : clGrayText));
  // drawText takes a point on the baseline, not the top edge, so that point is worked out from the
  // font and paint ratio.
  APainter.drawText(TopAlignedBaseline(Font(), QPointF(0, 0), PaintRatio(APainter)), QString::fromStdString(Caption()));
}
