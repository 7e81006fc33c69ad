#include "sAlphaImageList.h"

#include <QImageReader>
#include <QPainter>
#include <map>
#include <tuple>

#include "PaintCache.h"
#include "PictureEffects.h"

// Renderings per entry, target size, ratio and effect. The full-size pictures they are made from
// are decoded for each new rendering and not kept: there are only a few renderings of each.
struct TsAlphaImageList::Cache {
  std::map<std::tuple<int, int, int, qreal, bool, int>, QPixmap> Renderings;
};

namespace {
// The largest picture in the data: an icon file holds several sizes, a PNG one.
QImage DecodeLargest(const std::string& AResource) {
  QImageReader reader(QStringLiteral(":/pictures/") + QString::fromStdString(AResource));
  QImage largest;
  do {
    const QImage image = reader.read();
    if (image.width() * image.height() > largest.width() * largest.height()) largest = image;
  } while (reader.jumpToNextImage());
  return largest;
}
}  // namespace

TsAlphaImageList::TsAlphaImageList(TComponent* AOwner, const std::string& AName)
    : TComponent(AOwner, AName), cache_(std::make_shared<Cache>()) {}

void TsAlphaImageList::SetSize(int AWidth, int AHeight) {
  if (width_ == AWidth && height_ == AHeight) return;
  width_ = AWidth;
  height_ = AHeight;
  cache_->Renderings.clear();
}

void TsAlphaImageList::Add(const std::string& AResource, TImageFormat AFormat, const std::string& ADescription) {
  entries_.push_back({AResource, AFormat, ADescription});
}

const std::string& TsAlphaImageList::Description(int AIndex) const {
  static const std::string none;
  return AIndex >= 0 && AIndex < Count() ? entries_[AIndex].Description : none;
}

void TsAlphaImageList::Draw(QPainter& APainter, const QRect& ARect, int AIndex, bool AGrayed, int ABlend) const {
  if (AIndex < 0 || AIndex >= Count() || ARect.isEmpty()) return;
  const qreal ratio = PaintRatio(APainter);
  const auto key = std::make_tuple(AIndex, ARect.width(), ARect.height(), ratio, AGrayed, ABlend);
  auto rendering = cache_->Renderings.find(key);
  if (rendering == cache_->Renderings.end()) {
    const QImage source = DecodeLargest(entries_[AIndex].Resource);
    rendering = cache_->Renderings.emplace(key, RenderedPicture(source, ARect.size(), ratio, AGrayed, ABlend)).first;
  }
  APainter.drawPixmap(ARect.topLeft(), rendering->second);
}
