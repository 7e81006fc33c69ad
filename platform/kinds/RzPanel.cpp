// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzPanel.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "Colors.h"
#include "Gradient.h"

TRzPanel::TRzPanel(TWinControl* AParent, const std::string& AName)
    : TWinControl(nullptr, AParent, AName, TControlLayer::Container) {
  Changed();
}

void TRzPanel::SetBorderOuter(TFrameStyle AValue) {
  if (SetProperty(borderOuter_, AValue)) AlignControls();
}

void TRzPanel::SetBorderSides(TSides AValue) {
  if (SetProperty(borderSides_, AValue)) AlignControls();
}

void TRzPanel::SetBorderColor(TColor AValue) { SetProperty(borderColor_, AValue); }

void TRzPanel::SetBorderShadow(TColor AValue) { SetProperty(borderShadow_, AValue); }

void TRzPanel::SetFlatColor(TColor AValue) { SetProperty(flatColor_, AValue); }

void TRzPanel::SetGradient(TColor AStart, TColor AStop, TGradientDirection ADirection) {
  if (gradient_ && gradientStart_ == AStart && gradientStop_ == AStop && gradientDirection_ == ADirection) return;
  gradient_ = true;
  gradientStart_ = AStart;
  gradientStop_ = AStop;
  gradientDirection_ = ADirection;
  Changed();
}

void TRzPanel::Changed() {
  // A panel covers its area except at rounded corners: where it is opaque, Qt need not paint
  // what lies under it.
  Widget()->setAttribute(Qt::WA_OpaquePaintEvent, !HasRoundedCorner());
  TWinControl::Changed();
}

bool TRzPanel::HasRoundedCorner() const {
  if (borderOuter_ != fsFlatRounded) return false;
  const bool vertical = borderSides_ & (sdLeft | sdRight), horizontal = borderSides_ & (sdTop | sdBottom);
  return vertical && horizontal;
}

// Drawn straight on every paint, not kept as a picture: a fill and a few lines cost no more than
// a blit, and a picture of a large panel would hold megabytes.
void TRzPanel::Paint(QPainter& APainter) {
  const QRect all(0, 0, Width(), Height());
  if (borderOuter_ == fsFlatRounded) APainter.setClipRegion(QRegion(all) - RoundedCorners(all));
  if (gradient_) {
    FillGradient(APainter, all, ToQColor(gradientStart_), ToQColor(gradientStop_),
                 gradientDirection_ == gdVerticalEnd ? Qt::Horizontal : Qt::Vertical);
  } else {
    APainter.fillRect(all, ToQColor(Color()));
  }
  if (borderOuter_ == fsFlatRounded) PaintFlatRoundedFrame(APainter, all);
}

void TRzPanel::AdjustClientRect(int& ALeft, int& ATop, int& ARight, int& ABottom) const {
  if (borderOuter_ != fsFlatRounded) return;
  // Docked children sit inside the two-line frame.
  constexpr int frame = 2;
  if (borderSides_ & sdLeft) ALeft += frame;
  if (borderSides_ & sdTop) ATop += frame;
  if (borderSides_ & sdRight) ARight -= frame;
  if (borderSides_ & sdBottom) ABottom -= frame;
}

// Where two framed sides meet, the corner pixel is left unpainted so the parent shows: a rounded
// corner.
QRegion TRzPanel::RoundedCorners(const QRect& ARect) const {
  const int w = ARect.width(), h = ARect.height();
  const bool left = borderSides_ & sdLeft, top = borderSides_ & sdTop;
  const bool right = borderSides_ & sdRight, bottom = borderSides_ & sdBottom;
  QRegion corners;
  if (left && top) corners += QRect(0, 0, 1, 1);
  if (right && top) corners += QRect(w - 1, 0, 1, 1);
  if (left && bottom) corners += QRect(0, h - 1, 1, 1);
  if (right && bottom) corners += QRect(w - 1, h - 1, 1, 1);
  return corners;
}

void TRzPanel::PaintFlatRoundedFrame(QPainter& APainter, const QRect& ARect) const {
  // Two lines on each framed side: the outer in BorderColor, the inner in BorderShadow.
  const int w = ARect.width(), h = ARect.height();
  const bool left = borderSides_ & sdLeft, top = borderSides_ & sdTop;
  const bool right = borderSides_ & sdRight, bottom = borderSides_ & sdBottom;
  const QColor outer = ToQColor(borderColor_), inner = ToQColor(borderShadow_);
  for (int line = 0; line < 2; ++line) {
    const QColor& color = line == 0 ? outer : inner;
    const int skip = line == 0 ? 1 : 0;
    const int x0 = left ? line + skip : 0, x1 = right ? w - line - skip : w;
    const int y0 = top ? line + skip : 0, y1 = bottom ? h - line - skip : h;
    if (top) APainter.fillRect(QRect(x0, line, x1 - x0, 1), color);
    if (bottom) APainter.fillRect(QRect(x0, h - 1 - line, x1 - x0, 1), color);
    if (left) APainter.fillRect(QRect(line, y0, 1, y1 - y0), color);
    if (right) APainter.fillRect(QRect(w - 1 - line, y0, 1, y1 - y0), color);
  }
}
