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

const QPixmap& Stored(const std::string& AResource, bool ADouble) {
  static std::map<std::pair<std::string, bool>, QPixmap> store;
  const auto key = std::make_pair(AResource, ADouble);
  if (auto it = store.find(key); it != store.end()) return it->second;
  return store.emplace(key, Decode(AResource, ADouble)).first->second;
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
  const bool wantDouble = WantDouble(resource_, ADevicePixelRatio);
  if (!holding_ || double_ != wantDouble) {
    held_ = policy_ == Shared ? Stored(resource_, wantDouble) : Decode(resource_, wantDouble);
    holding_ = true;
    double_ = wantDouble;
  }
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
