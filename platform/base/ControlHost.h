// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What the toolkit's widget behind a self-painted control, and the screen readers' view of it,
// ask of the control. The framework's controls implement it; the peers below them call nothing
// else, and a peer whose control is gone holds no host at all.
#include <string>

class QPainter;
class QPoint;

// What a screen reader is told a control is. None: a decoration, not offered as content.
enum class TAccessibleRole { None, Pane, StaticText, Graphic, Button, ProgressBar, Dialog, Window };

struct TAccessibleFacts {
  TAccessibleRole Role = TAccessibleRole::None;
  int Value = -1;      // a bar's percentage; -1 for none
  bool Modal = false;  // a window whose modal loop runs
};

class ControlHost {
public:
  // Painting in logical pixels, and the mouse and keyboard in local coordinates.
  virtual void Paint(QPainter& APainter) = 0;
  virtual bool HitTest(const QPoint& APoint) const = 0;
  virtual void MouseDown(const QPoint& APoint) = 0;
  virtual void MouseUp(const QPoint& APoint, bool AInside) = 0;
  virtual void MouseEnter() = 0;
  virtual void MouseLeave() = 0;
  virtual void KeyPress(int AQtKey, bool& AHandled) = 0;
  virtual void KeyRelease(int AQtKey, bool& AHandled) = 0;
  virtual void EnabledChanged() = 0;
  // A modal window now keeps the user from this control's window.
  virtual void WindowBlocked() = 0;

  virtual TAccessibleFacts Accessible() const = 0;
  virtual std::string AccessibleName() const = 0;
  // A click as the user's would be: nothing when the control is disabled or hidden.
  virtual void Click() = 0;

protected:
  ~ControlHost() = default;
};
