// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "sAlphaImageList.h"

#include <QPainter>
#include <map>
#include <tuple>

#include "PaintCache.h"
#include "PictureEffects.h"
#include "Pictures.h"

// Renderings per entry, target size, ratio and effect. The full-size pictures they are made from
// are decoded for each new rendering and not kept: there are only a few renderings of each.
struct TsAlphaImageList::Cache {
  std::map<std::tuple<int, int, int, qreal, bool, int>, QPixmap> Renderings;
};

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
    // The largest size in the file whatever the screen: it is scaled to each rendering.
    const QImage source = PictureHolder(PictureHolder::Own, entries_[AIndex].Resource).At(1.0).toImage();
    rendering = cache_->Renderings.emplace(key, RenderedPicture(source, ARect.size(), ratio, AGrayed, ABlend)).first;
  }
  APainter.drawPixmap(ARect.topLeft(), rendering->second);
}
