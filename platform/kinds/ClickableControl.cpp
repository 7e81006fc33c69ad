#include "ClickableControl.h"

TClickableControl::TClickableControl(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Button) {}

void TClickableControl::SetPressed(bool AValue) {
  if (pressed_ == AValue) return;
  pressed_ = AValue;
  Changed();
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
  pressed_ = hot_ = false;
  Changed();
}
