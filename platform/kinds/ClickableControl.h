// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

enum class ButtonLook;

// A control the mouse presses like a button: down while the left button is held on it, hot under
// the mouse, clicked on a release inside. Disabling it lets go of both.
class TClickableControl : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::Button}; }
  bool Pressed() const { return pressed_; }
  bool Hot() const { return hot_; }

protected:
  TClickableControl(TWinControl* AParent, const std::string& AName);
  // Draws the look the button has now (hot only with AHotTrack), each look rendered once.
  using TRenderButtonLook = std::function<void(QPainter& APainter, const QSize& ASize, ButtonLook ALook)>;
  void PaintButtonLook(QPainter& APainter, bool AHotTrack, const TRenderButtonLook& ARender);
  void SetPressed(bool AValue);
  void MouseDown(const QPoint& APoint) override;
  void MouseUp(const QPoint& APoint, bool AInside) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;

private:
  bool pressed_ = false, hot_ = false;
};
