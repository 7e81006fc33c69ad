#include "sImage.h"

#include <QPainter>

#include "Colors.h"
#include "PaintCache.h"
#include "PictureEffects.h"
#include "Pictures.h"
#include "sAlphaImageList.h"

struct TsImage::Cache {
  PaintCache Look;
};

TsImage::TsImage(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration), cache_(std::make_shared<Cache>()) {}

void TsImage::SetPicture(const TPicture& APicture) {
  picture_ = APicture;
  UpdateDescription();
  Changed();
}

void TsImage::SetImages(TsAlphaImageList* AImages) {
  if (images_ == AImages) return;
  images_ = AImages;
  UpdateDescription();
  Changed();
}

void TsImage::SetImageIndex(int AIndex) {
  if (imageIndex_ == AIndex) return;
  imageIndex_ = AIndex;
  UpdateDescription();
  Changed();
}

void TsImage::SetGrayed(bool AValue) {
  if (grayed_ == AValue) return;
  grayed_ = AValue;
  Changed();
}

void TsImage::SetBlend(int AValue) {
  if (blend_ == AValue) return;
  blend_ = AValue;
  Changed();
}

void TsImage::SetStretch(bool AValue) {
  if (stretch_ == AValue) return;
  stretch_ = AValue;
  Changed();
}

void TsImage::SetTransparent(bool AValue) {
  if (transparent_ == AValue) return;
  transparent_ = AValue;
  Changed();
}

void TsImage::UpdateDescription() {
  SetDescription(UsesList() ? images_->Description(imageIndex_) : picture_.Description);
}

bool TsImage::UsesList() const { return images_ && imageIndex_ >= 0 && imageIndex_ < images_->Count(); }

void TsImage::Changed() {
  cache_->Look.Clear();
  TControl::Changed();
}

void TsImage::Paint(QPainter& APainter) {
  if (!transparent_) APainter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  if (UsesList()) {
    // The list keeps its own renderings per size and effect.
    const QSize size = stretch_ ? QSize(Width(), Height()) : QSize(images_->Width(), images_->Height());
    images_->Draw(APainter, QRect(QPoint(0, 0), size), imageIndex_, grayed_, blend_);
    return;
  }
  if (picture_.Empty()) return;
  cache_->Look.Draw(APainter, 0, QSize(Width(), Height()), [this](QPainter& painter, const QSize& size) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap picture = LoadPicture(picture_.Resource, ratio);
    const QSize logical = stretch_ ? size : picture.deviceIndependentSize().toSize();
    painter.drawPixmap(0, 0, RenderedPicture(picture.toImage(), logical, ratio, grayed_, blend_));
  });
}
