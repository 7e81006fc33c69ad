#include "sImage.h"

#include <QPainter>

#include "Colors.h"
#include "PictureEffects.h"
#include "Pictures.h"
#include "sAlphaImageList.h"

TsImage::TsImage(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

void TsImage::SetPicture(const TPicture& APicture) {
  picture_ = APicture;
  UpdateDescription();
  Changed();
}

void TsImage::SetImages(TsAlphaImageList* AImages) {
  if (!SetReference(images_, AImages)) return;
  UpdateDescription();
  Changed();
}

void TsImage::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation != opRemove || AComponent != images_) return;
  images_ = nullptr;
  UpdateDescription();
  Changed();
}

void TsImage::SetImageIndex(int AIndex) {
  if (SetProperty(imageIndex_, AIndex)) UpdateDescription();
}

void TsImage::SetGrayed(bool AValue) { SetProperty(grayed_, AValue); }

void TsImage::SetBlend(int AValue) { SetProperty(blend_, AValue); }

void TsImage::SetStretch(bool AValue) { SetProperty(stretch_, AValue); }

void TsImage::SetTransparent(bool AValue) { SetProperty(transparent_, AValue); }

void TsImage::UpdateDescription() {
  SetDescription(UsesList() ? images_->Description(imageIndex_) : picture_.Description);
}

bool TsImage::UsesList() const { return images_ && imageIndex_ >= 0 && imageIndex_ < images_->Count(); }

void TsImage::Paint(QPainter& APainter) {
  if (!transparent_) APainter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  if (UsesList()) {
    // The list keeps its own renderings per size and effect.
    const QSize size = stretch_ ? QSize(Width(), Height()) : QSize(images_->Width(), images_->Height());
    images_->Draw(APainter, QRect(QPoint(0, 0), size), imageIndex_, grayed_, blend_);
    return;
  }
  if (picture_.Empty()) return;
  PaintLook(APainter, 0, [this](QPainter& painter, const QSize& size) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap picture = PictureHolder(PictureHolder::Shared, picture_.Resource).At(ratio);
    const QSize logical = stretch_ ? size : picture.deviceIndependentSize().toSize();
    painter.drawPixmap(0, 0, RenderedPicture(picture.toImage(), logical, ratio, grayed_, blend_));
  });
}
