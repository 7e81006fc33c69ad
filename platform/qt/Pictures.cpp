/*
 * Finds, decodes and holds embedded pictures in the plain or the @2x variant. PictureHolder::At
 * decodes on first need and keeps the pixmap until Release, another resource name or a change of
 * variant. Under the Shared policy the pixmap comes from a store that lasts for the whole run, so
 * Release drops only the holder's own reference to it.
 */
#include "Pictures.h"

#include <QFile>
#include <QImageReader>
#include <map>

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
  QImageReader reader(ResourcePath(AResource, ADouble));
  QImage largest;
  // A file such as an icon may hold several images; the largest by area wins, and the first among
  // equals. If none can be read, the result stays null.
  do {
    const QImage image = reader.read();
    if (image.width() * image.height() > largest.width() * largest.height()) largest = image;
  } while (reader.jumpToNextImage());
  QPixmap pixmap = QPixmap::fromImage(largest);
  if (!pixmap.isNull()) pixmap.setDevicePixelRatio(ADouble ? 2.0 : 1.0);
  return pixmap;
}

// A failed decode is stored as well, as a null pixmap, and is not tried again.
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
  // With an @2x file present, ratios 1.5 and 2.0 want the same variant, so a change between them
  // decodes nothing.
  if (!holding_ || double_ != wantDouble) {
    held_ = policy_ == Shared ? Stored(resource_, wantDouble) : Decode(resource_, wantDouble);
    holding_ = true;
    double_ = wantDouble;
  }
  return held_;
}

QSize PictureHolder::Size() const { return QImageReader(ResourcePath(resource_, false)).size(); }

void PictureHolder::Release() const {
  held_ = QPixmap();
  holding_ = false;
}
