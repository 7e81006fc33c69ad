// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QDir>
#include <QString>

#include "PictureRecipe.h"

// Writes pictures with fixed encoder settings, so the same drawing gives the same bytes.
class PictureWriter {
public:
  explicit PictureWriter(const QDir& AFolder) : folder_(AFolder) {}
  // Writes the 1x file and, for HiDpi pictures, the @2x file; false with a message on failure.
  bool Write(const PictureRecipe& ASpec, QString* AError) const;
  // "name@2x.ext" for "name.ext".
  static QString HiDpiName(const QString& AFile);

private:
  // The picture in the 32-bit format a file is written from, at one pixel per pixel.
  static QImage Flat(const QImage& AImage, bool AAlpha);
  // The picture as a JPEG photo of it decodes.
  static QImage ThroughJpeg(const QImage& AImage);
  bool WriteImage(const QImage& AImage, const QString& AFile, bool AAlpha, QString* AError) const;
  QDir folder_;
};
