// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

// A rectangle with a pen and a brush; a decoration (clicks pass through).
class TShape : public TControl {
public:
  TShape(TWinControl* AParent, const std::string& AName);

  void SetPenColor(TColor AValue);
  TColor PenColor() const { return penColor_; }
  void SetPenWidth(int AValue);
  int PenWidth() const { return penWidth_; }
  void SetBrushColor(TColor AValue);
  TColor BrushColor() const { return brushColor_; }

protected:
  void Paint(QPainter& APainter) override;

private:
  TColor penColor_ = clBlack;
  int penWidth_ = 1;
  TColor brushColor_ = clWhite;
};
