// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Rows of an embedded PNG without a decoded copy of the whole picture. Internal to platform/.
#include <QImage>
#include <functional>

// Decodes rows AFirst..ALast of an opaque, non-interlaced 8-bit RGB PNG held in memory and hands
// them over in bands of at most ABandRows rows, top to bottom, each as an RGB32 image (the pixels
// the toolkit's own reader gives) with the index of its first row. A band is a view of memory
// reused for the next one, to draw and drop: setting its ratio does not copy it. Rows above AFirst are decoded
// and dropped: a PNG cannot be entered in the middle. Returns false, before any band, for a
// picture of another kind or a damaged one, and stops at the first damaged row.
using PngBand = std::function<void(QImage ABand, int ATop)>;
bool DecodePngRows(const uchar* AData, qsizetype ASize, int AFirst, int ALast, int ABandRows, const PngBand& ABand);
