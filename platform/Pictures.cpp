/*
 * Finds embedded pictures by name, keeps decoded ones for reuse and reads sizes without decoding.
 */
#include <QFile>
#include <QImageReader>
#include <map>

#include "QtBridge.h"

namespace {
QString ResourcePath(const std::string& AResource, bool ADouble) {
  QString path = QStringLiteral(":/pictures/") + QString::fromStdString(AResource);
  if (ADouble) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    path.insert(dot < 0 ? path.size() : dot, QStringLiteral("@2x"));
  }
  return path;
}
}  // namespace

QPixmap LoadPicture(const std::string& AResource, qreal ADevicePixelRatio) {
  // Only the variant for the screen's density is ever decoded.
  const bool wantDouble = ADevicePixelRatio > 1.0 && QFile::exists(ResourcePath(AResource, true));
  // The key includes the variant, so screens of different density do not share a pixmap. A missing
  // picture is stored as a null pixmap and not looked up again.
  static std::map<std::pair<std::string, bool>, QPixmap> cache;
  const auto key = std::make_pair(AResource, wantDouble);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  QPixmap pixmap(ResourcePath(AResource, wantDouble));
  if (!pixmap.isNull()) pixmap.setDevicePixelRatio(wantDouble ? 2.0 : 1.0);
  cache.emplace(key, pixmap);
  return pixmap;
}

QSize PictureSize(const std::string& AResource) {
  // Reads the plain variant, whose pixels equal logical pixels.
  return QImageReader(ResourcePath(AResource, false)).size();
}
