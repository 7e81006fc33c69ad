// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ClickableControl.h"

#include "ButtonFace.h"

TClickableControl::TClickableControl(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Button) {}

void TClickableControl::SetPressed(bool AValue) { SetProperty(pressed_, AValue); }

void TClickableControl::PaintButtonLook(QPainter& APainter, bool AHotTrack, const TRenderButtonLook& ARender) {
  const ButtonLook look = LookOf(EffectivelyEnabled(), pressed_, AHotTrack && hot_);
  PaintLook(APainter, static_cast<int>(look),
            [&ARender, look](QPainter& APainterOn, const QSize& ASize) { ARender(APainterOn, ASize, look); });
}

void TClickableControl::MouseDown(const QPoint&) { SetPressed(true); }

void TClickableControl::MouseUp(const QPoint&, bool AInside) {
  SetPressed(false);
  if (AInside) Click();
}

void TClickableControl::MouseEnter() {
  hot_ = true;
  Changed();
}

void TClickableControl::MouseLeave() {
  hot_ = false;
  Changed();
}

void TClickableControl::EnabledChanged() {
  // Clearing pressed_ also drops a click begun with Space, since TButtonControl::KeyRelease clicks
  // only while the button is down.
  pressed_ = hot_ = false;
  Changed();
}
