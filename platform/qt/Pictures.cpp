#include <QFile>
#include <QImageReader>
#include <map>

#include "Pictures.h"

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
  QPixmap pixmap = QPixmap::fromImage(QImage(ResourcePath(AResource, ADouble)));
  if (!pixmap.isNull()) pixmap.setDevicePixelRatio(ADouble ? 2.0 : 1.0);
  return pixmap;
}
}  // namespace

QPixmap DecodePicture(const std::string& AResource, qreal ADevicePixelRatio) {
  return Decode(AResource, WantDouble(AResource, ADevicePixelRatio));
}

QPixmap LoadPicture(const std::string& AResource, qreal ADevicePixelRatio) {
  const bool wantDouble = WantDouble(AResource, ADevicePixelRatio);
  static std::map<std::pair<std::string, bool>, QPixmap> cache;
  const auto key = std::make_pair(AResource, wantDouble);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache.emplace(key, Decode(AResource, wantDouble)).first->second;
}

QSize PictureSize(const std::string& AResource) { return QImageReader(ResourcePath(AResource, false)).size(); }
