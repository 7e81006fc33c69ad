#include "RzLabel.h"

#include <QPainter>
#include <algorithm>

#include "Colors.h"
#include "FontMap.h"
#include "PaintCache.h"
#include "TextLayout.h"

struct TRzLabel::Cache {
  PaintCache Text;
};

TRzLabel::TRzLabel(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration), cache_(std::make_shared<Cache>()) {}

void TRzLabel::SetTransparent(bool AValue) {
  if (transparent_ == AValue) return;
  transparent_ = AValue;
  Changed();
}

void TRzLabel::SetTextStyle(TTextStyle AValue) {
  if (textStyle_ == AValue) return;
  textStyle_ = AValue;
  Changed();
}

void TRzLabel::SetShadowColor(TColor AValue) {
  if (shadowColor_ == AValue) return;
  shadowColor_ = AValue;
  Changed();
}

void TRzLabel::SetShadowDepth(int AValue) {
  if (shadowDepth_ == AValue) return;
  shadowDepth_ = AValue;
  Changed();
}

void TRzLabel::Changed() {
  cache_->Text.Clear();
  TControl::Changed();
}

void TRzLabel::Paint(QPainter& APainter) {
  const bool enabled = EffectivelyEnabled();
  cache_->Text.Draw(APainter, enabled, QSize(Width(), Height()),
                    [this, enabled](QPainter& painter, const QSize& size) { Render(painter, size, enabled); });
}

void TRzLabel::Render(QPainter& APainter, const QSize& ASize, bool AEnabled) const {
  if (!transparent_) APainter.fillRect(QRect(QPoint(0, 0), ASize), ToQColor(Color()));
  const QFont font = ToQFont(Font());
  APainter.setFont(font);
  const QString text = QString::fromStdString(Caption());
  const QPointF baseline = TopAlignedBaseline(Font(), QPointF(0, 0), PaintRatio(APainter));
  const auto drawAt = [&](int ADx, int ADy, const QColor& AColor) {
    APainter.setPen(AColor);
    APainter.drawText(baseline + QPointF(ADx, ADy), text);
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
