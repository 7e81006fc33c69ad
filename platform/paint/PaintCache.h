// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: looks that are expensive to draw are rendered once into a pixmap at the
// device pixel ratio and then only blitted.
#include <QPixmap>
#include <functional>
#include <vector>

class QPainter;

// The device pixel ratio a painter really draws at: that of the backing store on screen, or of
// the pixmap when a widget is rendered into one.
qreal PaintRatio(const QPainter& APainter);

// Pixmaps of a control's looks at one logical size and device pixel ratio, held by the control
// base (TControl::PaintLook) and cleared by its Changed(). A look is a small number the control
// chooses (normal, hot, pressed, disabled ...). A new size or ratio drops the old pixmaps.
class PaintCache {
public:
  // Draws the look into a transparent pixmap, in logical pixels.
  using Render = std::function<void(QPainter& APainter, const QSize& ASize)>;

  // ADeviceSize: the device pixels the control covers, which at a fractional ratio depend on
  // where it lies.
  const QPixmap& Get(int ALook, const QSize& ASize, const QSize& ADeviceSize, qreal ARatio, const Render& ARender);
  // Blits the look at the painter's origin, on whole device pixels.
  void Draw(QPainter& APainter, int ALook, const QSize& ASize, const Render& ARender);
  void Clear();

  // Drops every cache of the program on its next use. A new style does the same by itself: its
  // system colours are resolved into the pixmaps.
  static void DropAll();

private:
  struct Entry {
    int Look;
    QPixmap Pixmap;
  };
  QSize size_, deviceSize_;
  qreal ratio_ = 0;
  unsigned dropped_ = 0, styleGeneration_ = 0;
  std::vector<Entry> entries_;
};
