// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PaintCache.h"

#include <QPaintEngine>
#include <QPainter>

#include "PixelGrid.h"
#include "StyleRegistry.h"

namespace {
unsigned droppedAll = 1;
}

qreal PaintRatio(const QPainter& APainter) {
  const QPaintEngine* engine = APainter.paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : APainter.device();
  return device ? device->devicePixelRatioF() : 1.0;
}

const QPixmap& PaintCache::Get(int ALook, const QSize& ASize, const QSize& ADeviceSize, qreal ARatio,
                               const Render& ARender) {
  if (ASize != size_ || ADeviceSize != deviceSize_ || ARatio != ratio_ || dropped_ != droppedAll ||
      styleGeneration_ != StyleRegistry::Generation()) {
    entries_.clear();
    size_ = ASize;
    deviceSize_ = ADeviceSize;
    ratio_ = ARatio;
    dropped_ = droppedAll;
    styleGeneration_ = StyleRegistry::Generation();
  }
  for (const Entry& entry : entries_)
    if (entry.Look == ALook) return entry.Pixmap;

  QPixmap pixmap(ADeviceSize);
  pixmap.setDevicePixelRatio(ARatio);
  pixmap.fill(Qt::transparent);
  if (!ASize.isEmpty()) {
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The look fills the pixmap exactly: at a fractional ratio the control's device size is not
    // its logical size times the ratio, and a partly covered edge pixel would blend with what
    // lies below.
    painter.scale(ADeviceSize.width() / (ASize.width() * ARatio), ADeviceSize.height() / (ASize.height() * ARatio));
    ARender(painter, ASize);
  }
  entries_.push_back({ALook, std::move(pixmap)});
  return entries_.back().Pixmap;
}

void PaintCache::Draw(QPainter& APainter, int ALook, const QSize& ASize, const Render& ARender) {
  if (ASize.isEmpty()) return;
  // Blitted one to one onto the device pixels the control covers there.
  const QRect device = DevicePixels(APainter, QRectF(QPointF(0, 0), ASize));
  if (device.isEmpty()) return;
  APainter.drawPixmap(LogicalRect(APainter, device).topLeft(),
                      Get(ALook, ASize, device.size(), PaintRatio(APainter), ARender));
}

void PaintCache::Clear() { entries_.clear(); }

void PaintCache::DropAll() { ++droppedAll; }
