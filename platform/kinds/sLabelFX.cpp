// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "sLabelFX.h"

#include <QPainter>

#include "Colors.h"
#include "FontMap.h"
#include "Glow.h"
#include "TextLayout.h"

namespace {
// The halo is strengthened so that it reads against dark headers and light pictures alike.
constexpr qreal HaloStrength = 2.6;
}  // namespace

TsLabelFX::TsLabelFX(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

void TsLabelFX::SetShadowColor(TColor AValue) { SetProperty(shadowColor_, AValue); }

void TsLabelFX::SetShadowBlurCount(int AValue) { SetProperty(blurCount_, AValue); }

void TsLabelFX::SetOffsetKeeper(int ALeftTop, int ARightBottom) {
  if (keeperLeftTop_ == ALeftTop && keeperRightBottom_ == ARightBottom) return;
  keeperLeftTop_ = ALeftTop;
  keeperRightBottom_ = ARightBottom;
  Changed();
}

void TsLabelFX::SetAngle(int AValue) { SetProperty(angle_, AValue); }

void TsLabelFX::Paint(QPainter& APainter) {
  PaintLook(APainter, 0, [this](QPainter& painter, const QSize& size) { Render(painter, size); });
}

void TsLabelFX::Render(QPainter& APainter, const QSize& ASize) const {
  const qreal ratio = APainter.device()->devicePixelRatioF();
  // The text sits inside the room kept for the halo: in from the top-left by -LeftTop, and
  // RightBottom short of the bottom-right corner.
  const QFont font = ToQFont(Font());
  const QRect room(QPoint(-keeperLeftTop_, -keeperLeftTop_),
                   QPoint(ASize.width() - keeperRightBottom_ - 1, ASize.height() - keeperRightBottom_ - 1));
  const QPointF baseline = TopAlignedBaseline(Font(), room.topLeft(), ratio);
  const QString text = QString::fromStdString(Caption());
  const auto drawText = [&](QPainter& APainterOn, const QColor& AColor) {
    APainterOn.save();
    APainterOn.setFont(font);
    APainterOn.setPen(AColor);
    APainterOn.translate(room.center());
    APainterOn.rotate(-angle_);  // counter-clockwise, as angles on the original platform turn
    APainterOn.translate(-room.center());
    APainterOn.drawText(baseline, text);
    APainterOn.restore();
  };

  QImage mask(ASize * ratio, QImage::Format_Alpha8);
  mask.setDevicePixelRatio(ratio);
  mask.fill(0);
  {
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::TextAntialiasing);
    drawText(maskPainter, Qt::white);
  }
  APainter.drawImage(QPointF(0, 0), Halo(mask, ToQColor(shadowColor_), qRound(blurCount_ * ratio), HaloStrength));
  drawText(APainter, Qt::white);
}
