// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

class QSize;

enum TTextStyle { tsNormal, tsRaised, tsRecessed, tsShadow };

// Text label with embossed, engraved or shadowed looks; greyed when disabled. A decoration.
class TRzLabel : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::StaticText}; }
  TRzLabel(TWinControl* AParent, const std::string& AName);

  void SetTransparent(bool AValue);
  void SetTextStyle(TTextStyle AValue);
  TTextStyle TextStyle() const { return textStyle_; }
  void SetShadowColor(TColor AValue);
  void SetShadowDepth(int AValue);

protected:
  void Paint(QPainter& APainter) override;

private:
  void Render(QPainter& APainter, const QSize& ASize, bool AEnabled) const;

  bool transparent_ = false;
  TTextStyle textStyle_ = tsNormal;
  TColor shadowColor_ = clBtnShadow;
  // The shadow's offset for tsShadow; tsRaised and tsRecessed use one less, but at least 1, so 4
  // gives a cut of 3.
  int shadowDepth_ = 2;
};
