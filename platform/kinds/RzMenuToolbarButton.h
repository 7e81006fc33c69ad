// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ClickableControl.h"

class TPopupMenu;
class QSize;
enum class ButtonLook;

// Flat caption-or-glyph button; with a drop-down menu a left click drops it under the button.
class TRzMenuToolbarButton : public TClickableControl {
public:
  TRzMenuToolbarButton(TWinControl* AParent, const std::string& AName);

  void SetGlyph(const TPicture& APicture);
  void SetDropDownMenu(TPopupMenu* AMenu);
  TPopupMenu* DropDownMenu() const { return menu_; }
  void SetShowArrow(bool AValue);
  void SetSpacing(int AValue);

  void Click() override;

protected:
  void Paint(QPainter& APainter) override;
  void MouseDown(const QPoint& APoint) override;
  void MouseUp(const QPoint& APoint, bool AInside) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void Render(QPainter& APainter, const QSize& ASize, ButtonLook ALook) const;

  TPicture glyph_;
  // Null until a menu is assigned, so callers of DropDownMenu() must allow for null.
  TPopupMenu* menu_ = nullptr;
  bool showArrow_ = true;
  int spacing_ = 4;
};
