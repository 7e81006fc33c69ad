// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ButtonControl.h"

// Plain push button.
class TRzButton : public TButtonControl {
public:
  TRzButton(TWinControl* AParent, const std::string& AName);

protected:
  void Paint(QPainter& APainter) override;
};
