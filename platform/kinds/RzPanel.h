// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

class QRect;
class QRegion;

enum TFrameStyle { fsNone, fsFlatRounded };
enum TSide { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8 };
using TSides = int;
enum TGradientDirection { gdHorizontalEnd, gdVerticalEnd };  // top to bottom / left to right

// Container with an optional custom gradient (start colour at the top, or at the left with
// gdVerticalEnd) and a flat frame on chosen sides.
class TRzPanel : public TWinControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::Pane}; }
  TRzPanel(TWinControl* AParent, const std::string& AName);

  void SetBorderOuter(TFrameStyle AValue);
  void SetBorderSides(TSides AValue);
  void SetBorderColor(TColor AValue);
  void SetBorderShadow(TColor AValue);
  void SetFlatColor(TColor AValue);
  // Turns on VisualStyle vsGradient with GradientColorStyle gcsCustom.
  void SetGradient(TColor AStart, TColor AStop, TGradientDirection ADirection = gdHorizontalEnd);

protected:
  void Paint(QPainter& APainter) override;
  void AdjustClientRect(int& ALeft, int& ATop, int& ARight, int& ABottom) const override;
  void Changed() override;

private:
  void PaintFlatRoundedFrame(QPainter& APainter, const QRect& ARect) const;
  QRegion RoundedCorners(const QRect& ARect) const;
  bool HasRoundedCorner() const;

  TFrameStyle borderOuter_ = fsNone;
  TSides borderSides_ = sdLeft | sdTop | sdRight | sdBottom;
  TColor borderColor_ = clBtnFace;
  TColor borderShadow_ = clBtnShadow;
  TColor flatColor_ = clBtnShadow;
  bool gradient_ = false;
  TColor gradientStart_ = clWhite, gradientStop_ = clBtnFace;
  TGradientDirection gradientDirection_ = gdHorizontalEnd;
};
