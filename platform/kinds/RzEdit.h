// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

class QLineEdit;

// Single-line text box with a flat frame; PasswordChar masks every character.
class TRzEdit : public TControl {
public:
  TRzEdit(TWinControl* AParent, const std::string& AName);

  void SetText(const std::string& AValue);
  std::string Text() const;
  // What the box shows (masked when a password character is set).
  std::string DisplayText() const;
  void SetFrameVisible(bool AValue);
  void SetFrameColor(TColor AValue);
  void SetPasswordChar(char32_t AValue);

protected:
  void Changed() override;
  void EnabledChanged() override;

private:
  QLineEdit* edit_;
  bool frameVisible_ = false;
  TColor frameColor_ = clBtnShadow;
  char32_t passwordChar_ = 0;
};

// The same box as the definition's masked edit; no mask is used by the forms.
class TRzMaskEdit : public TRzEdit {
public:
  using TRzEdit::TRzEdit;
};
