// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>

// Renders a drawing made in logical pixels into an image at a whole-number scale.
class Canvas {
public:
  // The image is ASize × AScale device pixels, transparent (AAlpha) or white, and carries
  // AScale as its device pixel ratio so that it can be drawn 1:1 into another canvas.
  static QImage Render(QSize ASize, int AScale, bool AAlpha, const std::function<void(QPainter&)>& ADraw);
  // The scale a painter draws at (the device pixel ratio of its image).
  static int ScaleOf(const QPainter& APainter);
  // An empty layer of the same logical size and scale as APainter's device, for effects.
  static QImage Layer(const QPainter& APainter, QSize ASize);
};
