// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Image.h"

#include <QPainter>
#include <QWidget>

#include "PaintCache.h"
#include "Pictures.h"
#include "PixelGrid.h"

TImage::TImage(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration),
      held_(std::make_unique<PictureHolder>(PictureHolder::Own)) {}

TImage::~TImage() = default;

void TImage::SetPicture(const TPicture& APicture) {
  picture_ = APicture;
  held_->SetResource(APicture.Resource);
  SetDescription(APicture.Description);
  SetAutoSize(autoSize_);
  Changed();
}

void TImage::SetStretch(bool AValue) { SetProperty(stretch_, AValue); }

void TImage::SetAutoSize(bool AValue) {
  autoSize_ = AValue;
  if (!autoSize_ || picture_.Empty() || Align() != alNone) return;
  const QSize size = held_->Size();  // read from the header, not decoded
  if (size.isValid()) SetBounds(Left(), Top(), size.width(), size.height());
}

void TImage::VisibleChanged() {
  if (!Visible()) held_->Release();
}

void TImage::WindowBlocked() {
  TControl::WindowBlocked();
  held_->Release();
}

void TImage::Paint(QPainter& APainter) {
  const qreal ratio = PaintRatio(APainter);
  if (!stretch_ && held_->DrawRows(APainter, ratio)) return;
  if (stretch_) {
    const QPixmap picture = held_->At(ratio);
    if (picture.isNull()) return;
    // Rows and columns are dropped or repeated, never blended, as the original stretches:
    // 1-px rules and text in the screenshots stay sharp.
    APainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    APainter.drawPixmap(QRect(0, 0, Width(), Height()), picture);
    return;
  }
  // At a fractional ratio the picture's edges fall between device pixels: it is scaled to the
  // pixels it covers and blitted one to one onto them.
  const QRect device = DevicePixels(APainter, QRectF(QPointF(0, 0), held_->Size()));
  const QPixmap picture = held_->At(ratio, device.size());
  if (!picture.isNull()) APainter.drawPixmap(LogicalRect(APainter, device), picture, QRectF(picture.rect()));
}
