// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Component.h"

class QPainter;
class QRect;

enum TImageFormat { ifPNG, ifICO };

// 32-bit pictures with alpha, each drawn scaled to the list's size.
class TsAlphaImageList : public TComponent {
public:
  TsAlphaImageList(TComponent* AOwner, const std::string& AName);

  void SetSize(int AWidth, int AHeight);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Adds an entry from an embedded picture (PNG or ICO data) and what it shows.
  void Add(const std::string& AResource, TImageFormat AFormat, const std::string& ADescription);
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Description(int AIndex) const;

  // Draws entry AIndex into ARect (logical pixels), greyed and/or blended (0-100 % transparent).
  void Draw(QPainter& APainter, const QRect& ARect, int AIndex, bool AGrayed = false, int ABlend = 0) const;

private:
  struct Entry {
    std::string Resource;
    TImageFormat Format;
    std::string Description;
  };
  int width_ = 16, height_ = 16;
  std::vector<Entry> entries_;
  struct Cache;
  std::shared_ptr<Cache> cache_;
};
