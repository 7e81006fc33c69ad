// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

// Plain text label in the form's font; a decoration.
class TLabel : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::StaticText}; }
  TLabel(TWinControl* AParent, const std::string& AName);

  void SetTransparent(bool AValue);
  bool Transparent() const { return transparent_; }

protected:
  void Paint(QPainter& APainter) override;

private:
  bool transparent_ = true;
};
