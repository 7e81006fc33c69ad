// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The embedded pictures. Internal to platform/.
#include <QPixmap>
#include <string>

class QPainter;

// One picture from :/pictures/, held the way its use wants:
//   Shared  decoded on first use and kept for the whole run, one copy for every holder of the
//           same picture: glyphs, button faces and other small pictures.
//   Own     decoded by this holder when wanted and let go by Release(): whole screens of a few
//           megabytes, hidden most of the time, and sources that only serve to make renderings.
// A file with several sizes (an icon) gives its largest.
class PictureHolder {
public:
  enum Policy { Shared, Own };
  explicit PictureHolder(Policy APolicy, std::string AResource = {});

  // Another picture: lets go of the one held.
  void SetResource(const std::string& AResource);
  const std::string& Resource() const { return resource_; }
  // The picture at a device pixel ratio: the @1x variant at 1, the @2x one from 2 (where there
  // is one), and in between the @2x one scaled down by area to the picture's size times the
  // ratio, rounded to whole device pixels. A null pixmap without a resource or when it is missing.
  QPixmap At(qreal ADevicePixelRatio) const;
  // The same scaled to exactly ADeviceSize device pixels: what the picture covers where its edges
  // fall between device pixels, for a blit one to one. At 1 and 2 the variant as it is.
  QPixmap At(qreal ADevicePixelRatio, const QSize& ADeviceSize) const;
  // Draws the picture's rows that the painter's clip needs, at the painter's origin, a band of
  // rows at a time straight from the embedded bytes, so that no decoded copy outlives the call:
  // for whole screens, which may stay up for long. False, drawing nothing, where that cannot give
  // the same pixels as drawing At(): a picture that is not an opaque PNG, or a painter at a
  // ratio other than the picture's own (a scaled draw wants the whole picture).
  bool DrawRows(QPainter& APainter, qreal ADevicePixelRatio) const;
  // The size in logical pixels, read without decoding.
  QSize Size() const;
  // Lets go of the decoded picture (a shared one stays in the program's store).
  void Release() const;

private:
  Policy policy_;
  std::string resource_;
  mutable QPixmap held_;
  mutable bool holding_ = false, double_ = false;
  // What a scaled picture was made for (empty and 0 for a variant as it is), and the ratio of the
  // last At() without a size, which asks for no header read again.
  mutable QSize heldSize_;
  mutable qreal heldRatio_ = 0, naturalRatio_ = 0;
};
