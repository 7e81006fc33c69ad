// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ClickableControl.h"

// A push button that takes keyboard focus: Enter and Space press it. Its ModalResult, when set,
// ends the form's modal loop after OnClick.
class TButtonControl : public TClickableControl {
public:
  void SetModalResult(int AValue) { modalResult_ = AValue; }
  int ModalResult() const { return modalResult_; }
  void Click() override;

  bool Focused() const;

protected:
  TButtonControl(TWinControl* AParent, const std::string& AName);
  void KeyPress(int AQtKey, bool& AHandled) override;
  void KeyRelease(int AQtKey, bool& AHandled) override;
  // Face and frame for the current state (hot only with AHotTrack), rendered once per state.
  void PaintFace(QPainter& APainter, TColor AFace, TColor AFrame, bool AHotTrack);
  // Content moves one pixel down and right while pressed.
  int ContentShift() const { return Pressed() ? 1 : 0; }
  // The focus rectangle, AInset pixels inside the edge, when focused.
  void PaintFocus(QPainter& APainter, int AInset);

private:
  int modalResult_ = mrNone;
};
