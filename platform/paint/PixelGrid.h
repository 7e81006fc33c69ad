// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: drawing on whole device pixels. At a fractional scale a control's edges
// fall between device pixels; fills round them to the nearest pixel, and what is drawn here
// follows the same rounding, so lines and blits meet the fills without gaps or blended seams.
#include <QColor>
#include <QRect>

class QPainter;

// The device pixels that a fill of ARect (logical) covers with this painter.
QRect DevicePixels(const QPainter& APainter, const QRectF& ARect);
// The logical rectangle that this painter maps exactly onto ADevice.
QRectF LogicalRect(const QPainter& APainter, const QRect& ADevice);
// A frame of one-pixel lines as the definitions draw them: each line is the scale factor wide,
// rounded to whole device pixels, on the outermost device pixels of ARect, or AInset lines in.
void DrawFrameLines(QPainter& APainter, const QRect& ARect, const QColor& AColor, int AInset = 0);
