// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What the toolkit's top-level window behind a form asks of the form: the framework's forms
// implement it, and the window calls nothing else. A window whose form is gone holds no host.
#include "ControlHost.h"
#include "Types.h"

class WindowHost {
public:
  // The window system asks to close the window (its close button, Alt+F4).
  virtual void CloseRequested() = 0;
  virtual void EscapePressed() = 0;
  // Enter or Space that no focused control took.
  virtual void PressLiveControl() = 0;
  // Up in front, with the keyboard on the live control or the window.
  virtual void SetFocus() = 0;
  virtual TColor Color() const = 0;
  // The size the form is designed at, in logical pixels.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // The form as a control: what screen readers are told of the window.
  virtual ControlHost& AsControl() = 0;

protected:
  ~WindowHost() = default;
};
