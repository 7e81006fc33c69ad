// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Shape.h"

#include <QPainter>

#include "Colors.h"

TShape::TShape(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

void TShape::SetPenColor(TColor AValue) { SetProperty(penColor_, AValue); }

void TShape::SetPenWidth(int AValue) { SetProperty(penWidth_, AValue); }

void TShape::SetBrushColor(TColor AValue) { SetProperty(brushColor_, AValue); }

void TShape::Paint(QPainter& APainter) {
  // The pen lies inside the bounds, as the original rectangle shape draws it.
  const int inset = penWidth_ / 2;
  // Qt centres the stroke on the frame: in a width of 20, a pen of 3 gives left 1.5 and width 17,
  // so the stroke spans 0 to 20.
  const QRectF frame(inset + (penWidth_ % 2 ? 0.5 : 0.0), inset + (penWidth_ % 2 ? 0.5 : 0.0), Width() - penWidth_,
                     Height() - penWidth_);
  APainter.setPen(QPen(ToQColor(penColor_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  APainter.setBrush(ToQColor(brushColor_));
  APainter.drawRect(frame);
}
