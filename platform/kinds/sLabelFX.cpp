#include "sLabelFX.h"

#include <QPainter>

#include "Colors.h"
#include "FontMap.h"
#include "Glow.h"
#include "PaintCache.h"
#include "TextLayout.h"

namespace {
// The halo is strengthened so that it reads against dark headers and light pictures alike.
constexpr qreal HaloStrength = 2.6;
}  // namespace

struct TsLabelFX::Cache {
  PaintCache Look;
};

TsLabelFX::TsLabelFX(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration), cache_(std::make_shared<Cache>()) {}

void TsLabelFX::SetShadowColor(TColor AValue) {
  if (shadowColor_ == AValue) return;
  shadowColor_ = AValue;
  Changed();
}

void TsLabelFX::SetShadowBlurCount(int AValue) {
  if (blurCount_ == AValue) return;
  blurCount_ = AValue;
  Changed();
}

void TsLabelFX::SetOffsetKeeper(int ALeftTop, int ARightBottom) {
  if (keeperLeftTop_ == ALeftTop && keeperRightBottom_ == ARightBottom) return;
  keeperLeftTop_ = ALeftTop;
  keeperRightBottom_ = ARightBottom;
  Changed();
}

void TsLabelFX::SetAngle(int AValue) {
  if (angle_ == AValue) return;
  angle_ = AValue;
  Changed();
}

void TsLabelFX::Changed() {
  cache_->Look.Clear();
  TControl::Changed();
}

void TsLabelFX::Paint(QPainter& APainter) {
  cache_->Look.Draw(APainter, 0, QSize(Width(), Height()),
                    [this](QPainter& painter, const QSize& size) { Render(painter, size); });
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
