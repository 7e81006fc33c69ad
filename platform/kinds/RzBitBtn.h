// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ButtonControl.h"

enum TBitBtnKind { bkCustom, bkCancel };

// Push button with a two-part glyph (left half normal, right half disabled), flat frame and
// hot-tracked face. bkCancel makes it the form's cancel button with mrCancel and its own glyph.
class TRzBitBtn : public TButtonControl {
public:
  TRzBitBtn(TWinControl* AParent, const std::string& AName);

  void SetGlyph(const TPicture& APicture, int ANumGlyphs = 2);
  void SetKind(TBitBtnKind AKind);
  TBitBtnKind Kind() const { return kind_; }
  void SetFrameColor(TColor AValue);
  void SetHotTrack(bool AValue);
  void SetMargin(int AValue);
  void SetSpacing(int AValue);

protected:
  void Paint(QPainter& APainter) override;

private:
  TPicture glyph_;
  int numGlyphs_ = 1;
  TBitBtnKind kind_ = bkCustom;
  TColor frameColor_ = clBtnShadow;
  bool hotTrack_ = false;
  int margin_ = -1, spacing_ = 4;
};
