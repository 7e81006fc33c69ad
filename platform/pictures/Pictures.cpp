// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cmath>
#include <map>

#include "EmbeddedPages.h"
#include "PngRows.h"

namespace {
QString ResourcePath(const std::string& AResource, bool ADouble) {
  QString path = QStringLiteral(":/pictures/") + QString::fromStdString(AResource);
  if (ADouble) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    path.insert(dot < 0 ? path.size() : dot, QStringLiteral("@2x"));
  }
  return path;
}

// Only the variant for the screen's density is ever decoded.
bool WantDouble(const std::string& AResource, qreal ADevicePixelRatio) {
  return ADevicePixelRatio > 1.0 && QFile::exists(ResourcePath(AResource, true));
}

// Read as an image: loading a pixmap by name would also keep a copy in the toolkit's own pixmap
// cache, out of reach of whoever means to let the picture go.
QPixmap Decode(const std::string& AResource, bool ADouble) {
  const QString path = ResourcePath(AResource, ADouble);
  const QResource bytes(path);
  QImageReader reader(path);
  QImage largest;
  do {
    const QImage image = reader.read();
    if (image.width() * image.height() > largest.width() * largest.height()) largest = image;
  } while (reader.jumpToNextImage());
  GiveBackPages(bytes);
  QPixmap pixmap = QPixmap::fromImage(largest);
  if (!pixmap.isNull()) pixmap.setDevicePixelRatio(ADouble ? 2.0 : 1.0);
  return pixmap;
}

// Between 1 and 2 the @2x variant is scaled down; above 2, and for a picture without an @2x
// variant, the painter scales the variant.
bool ScaledAt(qreal ADevicePixelRatio, bool ADouble) { return ADouble && ADevicePixelRatio < 2.0; }

// The image grown to ASize by repeating its last column and row.
QImage EdgeExtended(const QImage& AImage, const QSize& ASize) {
  const QImage source =
      AImage.convertToFormat(AImage.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (ASize == source.size()) return source;
  QImage extended(ASize, source.format());
  const int width = source.width(), height = source.height();
  for (int y = 0; y < ASize.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(std::min(y, height - 1)));
    auto* to = reinterpret_cast<QRgb*>(extended.scanLine(y));
    std::copy(from, from + width, to);
    std::fill(to + width, to + ASize.width(), from[width - 1]);
  }
  return extended;
}

// The variant scaled by exactly the ratio over its own, by area (each device pixel the mean of
// what it covers, so that 1-px rules and glyph edges stay as sharp as the grid allows), then cut
// or extended to the device pixels it covers. Stretched to them instead, lines far from the
// origin would drift by up to half a device pixel into their neighbours. The toolkit scales to
// whole sizes only, so the variant is first extended to a multiple of 8 pixels, which every
// quarter step from 1 to 2 turns into whole pixels.
QPixmap Scaled(const QPixmap& AVariant, qreal ADevicePixelRatio, const QSize& ADeviceSize) {
  if (AVariant.isNull() || ADeviceSize.isEmpty() || AVariant.size() == ADeviceSize) return AVariant;
  const qreal factor = ADevicePixelRatio / AVariant.devicePixelRatio();
  const auto covering = [factor](int ADevice, int AVariantSize) {
    return std::max(AVariantSize, int(std::ceil(ADevice / factor / 8)) * 8);
  };
  const QSize source(covering(ADeviceSize.width(), AVariant.width()), covering(ADeviceSize.height(), AVariant.height()));
  const QImage scaled = EdgeExtended(AVariant.toImage(), source)
                            .scaled(qRound(source.width() * factor), qRound(source.height() * factor),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(scaled.copy(QRect(QPoint(0, 0), ADeviceSize)));
  pixmap.setDevicePixelRatio(ADevicePixelRatio);
  return pixmap;
}

// Shared pictures as decoded (ADeviceSize empty) and scaled to each device size asked for.
const QPixmap& Stored(const std::string& AResource, bool ADouble, qreal ARatio, const QSize& ADeviceSize) {
  static std::map<std::tuple<std::string, bool, qreal, int, int>, QPixmap> store;
  const bool decoded = ADeviceSize.isEmpty();
  const auto key = std::make_tuple(AResource, ADouble, decoded ? 0.0 : ARatio, ADeviceSize.width(), ADeviceSize.height());
  if (auto it = store.find(key); it != store.end()) return it->second;
  QPixmap pixmap = decoded ? Decode(AResource, ADouble) : Scaled(Stored(AResource, ADouble, 0, QSize()), ARatio, ADeviceSize);
  return store.emplace(key, std::move(pixmap)).first->second;
}
}  // namespace

PictureHolder::PictureHolder(Policy APolicy, std::string AResource)
    : policy_(APolicy), resource_(std::move(AResource)) {}

void PictureHolder::SetResource(const std::string& AResource) {
  if (resource_ == AResource) return;
  Release();
  resource_ = AResource;
}

QPixmap PictureHolder::At(qreal ADevicePixelRatio) const {
  if (resource_.empty()) return QPixmap();
  if (holding_ && naturalRatio_ == ADevicePixelRatio) return held_;
  QSize size;
  if (ScaledAt(ADevicePixelRatio, WantDouble(resource_, ADevicePixelRatio))) {
    const QSizeF device = QSizeF(Size()) * ADevicePixelRatio;
    size = QSize(qRound(device.width()), qRound(device.height()));
  }
  At(ADevicePixelRatio, size);
  naturalRatio_ = ADevicePixelRatio;
  return held_;
}

QPixmap PictureHolder::At(qreal ADevicePixelRatio, const QSize& ADeviceSize) const {
  if (resource_.empty()) return QPixmap();
  const bool wantDouble = WantDouble(resource_, ADevicePixelRatio);
  const bool scaled = ScaledAt(ADevicePixelRatio, wantDouble);
  const QSize size = scaled ? ADeviceSize : QSize();
  const qreal ratio = scaled ? ADevicePixelRatio : 0;
  if (!holding_ || double_ != wantDouble || heldSize_ != size || heldRatio_ != ratio) {
    held_ = policy_ == Shared ? Stored(resource_, wantDouble, ratio, size)
                              : Scaled(Decode(resource_, wantDouble), ratio, size);
    holding_ = true;
    double_ = wantDouble;
    heldSize_ = size;
    heldRatio_ = ratio;
  }
  naturalRatio_ = 0;
  return held_;
}

bool PictureHolder::DrawRows(QPainter& APainter, qreal ADevicePixelRatio) const {
  if (resource_.empty()) return false;
  const bool wantDouble = WantDouble(resource_, ADevicePixelRatio);
  const qreal ratio = wantDouble ? 2.0 : 1.0;
  if (ADevicePixelRatio != ratio) return false;
  const QResource bytes(ResourcePath(resource_, wantDouble));
  if (!bytes.isValid() || bytes.compressionAlgorithm() != QResource::NoCompression) return false;
  // The clip is in logical pixels; rows are the picture's own.
  const QRectF wanted = APainter.hasClipping() ? APainter.clipBoundingRect() : QRectF(0, 0, 1e6, 1e6);
  const int first = int(std::floor(std::max(wanted.top(), 0.0) * ratio));
  const int last = int(std::ceil(wanted.bottom() * ratio)) - 1;
  constexpr int kBandRows = 32;  // about 130 KB for the widest screen
  const bool drawn =
      DecodePngRows(bytes.data(), bytes.size(), first, last, kBandRows, [&](QImage ABand, int ATop) {
        ABand.setDevicePixelRatio(ratio);
        APainter.drawImage(QPointF(0, ATop / ratio), ABand);
      });
  GiveBackPages(bytes);
  // A picture drawn by bands needs no decoded copy; one of another kind keeps the one At() holds.
  if (drawn) Release();
  return drawn;
}

QSize PictureHolder::Size() const { return QImageReader(ResourcePath(resource_, false)).size(); }

void PictureHolder::Release() const {
  held_ = QPixmap();
  holding_ = false;
}
