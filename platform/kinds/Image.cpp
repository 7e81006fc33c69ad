#include "Image.h"

#include <QPainter>
#include <QWidget>

#include "PaintCache.h"
#include "Pictures.h"

TImage::TImage(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {}

TImage::~TImage() = default;

void TImage::SetPicture(const TPicture& APicture) {
  picture_ = APicture;
  decoded_.reset();
  SetDescription(APicture.Description);
  SetAutoSize(autoSize_);
  Changed();
}

void TImage::SetStretch(bool AValue) {
  if (stretch_ == AValue) return;
  stretch_ = AValue;
  Changed();
}

void TImage::SetAutoSize(bool AValue) {
  autoSize_ = AValue;
  if (!autoSize_ || picture_.Empty() || Align() != alNone) return;
  const QSize size = PictureSize(picture_.Resource);  // read from the header, not decoded
  if (size.isValid()) SetBounds(Left(), Top(), size.width(), size.height());
}

void TImage::VisibleChanged() {
  if (!Visible()) decoded_.reset();
}

void TImage::WindowBlocked() { decoded_.reset(); }

void TImage::Paint(QPainter& APainter) {
  if (picture_.Empty()) return;
  const qreal ratio = PaintRatio(APainter);
  if (!decoded_ || decodedRatio_ != ratio) {
    decoded_ = std::make_unique<QPixmap>(DecodePicture(picture_.Resource, ratio));
    decodedRatio_ = ratio;
  }
  if (decoded_->isNull()) return;
  if (stretch_) {
    // Rows and columns are dropped or repeated, never blended, as the original stretches:
    // 1-px rules and text in the screenshots stay sharp.
    APainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    APainter.drawPixmap(QRect(0, 0, Width(), Height()), *decoded_);
  } else {
    APainter.drawPixmap(0, 0, *decoded_);
  }
}
