// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: where top-aligned text sits. The original faces put the baseline one ascent of the
// named face below the top of the text cell; the stand-in faces have ascents of their own, so
// the baseline is placed by the named face's, not by the stand-in's.
#include <QPointF>

#include "Types.h"

// Where to start the baseline of AFont's text whose cell's top-left corner is ACellTopLeft, on
// the pixel grid of a device with ARatio device pixels per logical pixel.
QPointF TopAlignedBaseline(const TFont& AFont, const QPointF& ACellTopLeft, qreal ARatio);
