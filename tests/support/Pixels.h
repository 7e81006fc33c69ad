// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What a window looks like: rendered at a fixed device pixel ratio, sampled at logical points.
#include <QColor>
#include <QImage>

class QPoint;
class QWidget;

namespace harness {

// The widget with its children as painted now, at the given device pixel ratio.
QImage Grab(QWidget* AWidget, qreal ADevicePixelRatio = 1.0);
// The colour at a logical point of a grab.
QColor ColorAt(const QImage& AImage, const QPoint& ALogicalPoint);
// Colours equal within a tolerance per channel (anti-aliasing, blending).
bool Near(const QColor& A, const QColor& B, int ATolerance);
// How many pixels of a logical rectangle are near a colour.
int CountNear(const QImage& AImage, const QRect& ALogicalRect, const QColor& AColor, int ATolerance);
// Writes the image to the build folder's screenshots/ (VEXLOR_BUILD_DIR) for a look by eye.
void Keep(const QImage& AImage, const char* AName);

}  // namespace harness
