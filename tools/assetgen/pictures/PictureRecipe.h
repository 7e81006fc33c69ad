// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// One picture file the windows embed: its name (a contract with the window code), its size in
// logical pixels and how it is painted. The painter already maps logical pixels to the output
// scale, so a drawing is really made at twice the resolution for the @2x file.
struct PictureRecipe {
  QString File;  // e.g. "main_stage2_data.png"; .png or .ico
  QSize Size;  // at 1x
  bool Alpha = false;  // keeps transparency; otherwise 24-bit on a white ground
  bool HiDpi = true;  // also written as name@2x.ext
  std::function<void(QPainter&)> Draw;
  // Goes through a JPEG photo's compression before it is written: the look of a photograph, in a
  // PNG, so that the program needs no JPEG decoder at run time.
  bool JpegGrain = false;
};

using PictureList = std::vector<PictureRecipe>;
