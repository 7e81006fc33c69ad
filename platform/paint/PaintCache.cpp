#include "PaintCache.h"

#include <QPaintEngine>
#include <QPainter>

namespace {
unsigned globalGeneration = 1;
}

qreal PaintRatio(const QPainter& APainter) {
  const QPaintEngine* engine = APainter.paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : APainter.device();
  return device ? device->devicePixelRatioF() : 1.0;
}

const QPixmap& PaintCache::Get(int ALook, const QSize& ASize, qreal ARatio, const Render& ARender) {
  if (ASize != size_ || ARatio != ratio_ || generation_ != globalGeneration) {
    entries_.clear();
    size_ = ASize;
    ratio_ = ARatio;
    generation_ = globalGeneration;
  }
  for (const Entry& entry : entries_)
    if (entry.Look == ALook) return entry.Pixmap;

  QPixmap pixmap(ASize * ARatio);
  pixmap.setDevicePixelRatio(ARatio);
  pixmap.fill(Qt::transparent);
  if (!ASize.isEmpty()) {
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    ARender(painter, ASize);
  }
  entries_.push_back({ALook, std::move(pixmap)});
  return entries_.back().Pixmap;
}

void PaintCache::Draw(QPainter& APainter, int ALook, const QSize& ASize, const Render& ARender) {
  if (ASize.isEmpty()) return;
  APainter.drawPixmap(0, 0, Get(ALook, ASize, PaintRatio(APainter), ARender));
}

void PaintCache::Clear() { entries_.clear(); }

void PaintCache::DropAll() { ++globalGeneration; }
