// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: pictures scaled, greyed and blended once, for the caches of the kinds.
#include <QImage>
#include <QPixmap>

// Luminance greys; alpha is kept.
QImage Grayed(const QImage& ASource);
// ASource scaled smoothly to ALogicalSize at ARatio, greyed when asked and drawn ABlend percent
// transparent: a pixmap ready to blit.
QPixmap RenderedPicture(const QImage& ASource, const QSize& ALogicalSize, qreal ARatio, bool AGrayed, int ABlend);
