// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

class QSize;

// White text with a soft blurred halo; the control keeps room around the text for the halo.
// A decoration.
class TsLabelFX : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::StaticText}; }
  TsLabelFX(TWinControl* AParent, const std::string& AName);

  void SetShadowColor(TColor AValue);
  void SetShadowBlurCount(int AValue);
  void SetOffsetKeeper(int ALeftTop, int ARightBottom);
  void SetAngle(int AValue);

protected:
  void Paint(QPainter& APainter) override;

private:
  void Render(QPainter& APainter, const QSize& ASize) const;

  TColor shadowColor_ = clBlack;
  int blurCount_ = 6;
  int keeperLeftTop_ = -19, keeperRightBottom_ = 21;
  int angle_ = 0;
};
