// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>

#include "DemoData.h"

// The splash's "photo": printed score tables of the intake on a desk, seen at a slant, with a
// magnifying glass over them. Depth of field, lens magnification, shadows and a vignette make
// it read as a photograph rather than a diagram.
class SplashPhoto {
public:
  static void Paint(QPainter& APainter, const QRectF& AFrame, const DemoData& AData);
};
