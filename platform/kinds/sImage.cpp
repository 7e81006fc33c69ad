// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "sImage.h"

#include <QPainter>

#include "Colors.h"
#include "PaintCache.h"
#include "PictureEffects.h"
#include "Pictures.h"
#include "PixelGrid.h"
#include "sAlphaImageList.h"

// Shows one picture, taken from an image list when the list is set and the index is in range, and
// otherwise from the picture set directly. UsesList makes that choice for both the painting and
// the description, so changes to the picture, list or index refresh the description too. The list
// is referenced, not owned.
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
  // Cleared before the description is refreshed, because UsesList would otherwise still turn to
  // the list being removed.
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

// An index outside the list, such as 3 with 3 entries, falls back to the picture of its own.
bool TsImage::UsesList() const { return images_ && imageIndex_ >= 0 && imageIndex_ < images_->Count(); }

void TsImage::Paint(QPainter& APainter) {
  if (!transparent_) APainter.fillRect(0, 0, Width(), Height(), ToQColor(Color()));
  // Unstretched, the entry keeps the list's size at the top left corner: 16 by 16 in a 32 by 32
  // control, against the full 32 by 32 when stretched.
  if (UsesList()) {
    // The list keeps its own renderings per size and effect.
    const QSize size = stretch_ ? QSize(Width(), Height()) : QSize(images_->Width(), images_->Height());
    images_->Draw(APainter, QRect(QPoint(0, 0), size), imageIndex_, grayed_, blend_);
    return;
  }
  if (picture_.Empty()) return;
  PaintLook(APainter, 0, [this](QPainter& painter, const QSize& size) {
    // Rendered for the device pixels it covers and drawn one to one onto them (see TImage).
    const PictureHolder picture(PictureHolder::Shared, picture_.Resource);
    const QRect device = DevicePixels(painter, QRectF(QPointF(0, 0), stretch_ ? size : picture.Size()));
    const QImage source = picture.At(PaintRatio(painter), device.size()).toImage();
    // The size is already in device pixels, so the ratio passed is 1.0; giving the real ratio
    // would apply the screen scale twice.
    const QPixmap rendered = RenderedPicture(source, device.size(), 1.0, grayed_, blend_);
    painter.drawPixmap(LogicalRect(painter, device), rendered, QRectF(rendered.rect()));
  });
}
