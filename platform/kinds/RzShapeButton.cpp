// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzShapeButton.h"

#include <QPainter>

#include "PaintCache.h"
#include "Pictures.h"
#include "PixelGrid.h"

namespace {
// Transparent pixels: alpha below one half, or for a picture without alpha the colour of its
// bottom-left pixel. Returns the picture with those pixels cleared, ready to draw.
QImage Keyed(const QImage& APicture) {
  if (APicture.isNull() || APicture.hasAlphaChannel()) return APicture;
  QImage image = APicture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return image;
}

bool Opaque(QRgb APixel) { return qAlpha(APixel) >= 128; }
}  // namespace

// A face picture and its clickable pixels (in logical pixels), worked out once per picture.
struct TRzShapeButton::Face {
  PictureHolder Picture{PictureHolder::Shared};
  QImage Mask;  // Format_Alpha8: 255 where the face can be clicked

  void Load(const std::string& AResource) {
    if (!Mask.isNull() && Picture.Resource() == AResource) return;
    Picture.SetResource(AResource);
    const QImage picture = Keyed(Picture.At(1.0).toImage());
    Mask = QImage(picture.size(), QImage::Format_Alpha8);
    for (int y = 0; y < picture.height(); ++y) {
      uchar* line = Mask.scanLine(y);
      for (int x = 0; x < picture.width(); ++x) line[x] = Opaque(picture.pixel(x, y)) ? 255 : 0;
    }
  }
  // Drawn keyed, one to one onto the device pixels it covers: in a look's pixmap a logical pixel
  // need not be exactly the ratio wide, and drawn through that scale the picture would be
  // resampled, and blurred, a second time.
  void Render(QPainter& APainter) const {
    const QRect device = DevicePixels(APainter, QRectF(QPointF(0, 0), Picture.Size()));
    const QImage keyed = Keyed(Picture.At(PaintRatio(APainter), device.size()).toImage());
    APainter.drawImage(LogicalRect(APainter, device), keyed, QRectF(keyed.rect()));
  }
  bool Contains(const QPoint& APoint) const {
    return Mask.valid(APoint) && Mask.constScanLine(APoint.y())[APoint.x()] != 0;
  }
};

TRzShapeButton::TRzShapeButton(TWinControl* AParent, const std::string& AName)
    : TClickableControl(AParent, AName), upFace_(std::make_shared<Face>()), downFace_(std::make_shared<Face>()) {}

void TRzShapeButton::SetBitmaps(const TPicture& AUp, const TPicture& ADown) {
  up_ = AUp;
  down_ = ADown;
  SetDescription(AUp.Description);
  Changed();
}

TRzShapeButton::Face& TRzShapeButton::CurrentFace() const {
  const bool down = Pressed() && !down_.Empty();
  Face& face = down ? *downFace_ : *upFace_;
  face.Load(down ? down_.Resource : up_.Resource);
  return face;
}

void TRzShapeButton::Paint(QPainter& APainter) {
  if (up_.Empty()) return;
  const Face& face = CurrentFace();
  PaintLook(APainter, &face == downFace_.get(), [&face](QPainter& painter, const QSize&) { face.Render(painter); });
}

bool TRzShapeButton::HitTest(const QPoint& APoint) const { return !up_.Empty() && CurrentFace().Contains(APoint); }
