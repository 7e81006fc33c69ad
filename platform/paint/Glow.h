// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: soft halos around shapes, as glowing labels draw them.
#include <QColor>
#include <QImage>

// Blurs an 8-bit alpha image (Format_Alpha8) in place. Three box passes each way approximate a
// Gaussian whose visible reach is about ARadius pixels.
void BlurAlpha(QImage& AMask, int ARadius);
// A halo around the opaque parts of AMask (Format_Alpha8): its alpha blurred over ARadius pixels,
// multiplied by AStrength (clamped) and tinted in AColor. Same size and pixel ratio as the mask.
QImage Halo(const QImage& AMask, const QColor& AColor, int ARadius, qreal AStrength);
