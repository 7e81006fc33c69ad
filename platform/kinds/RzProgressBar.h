// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

// Horizontal bar in a lowered frame (24 px high by default), with the percentage centred.
class TRzProgressBar : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::ProgressBar, Percent()}; }
  TRzProgressBar(TWinControl* AParent, const std::string& AName);

  void SetTotalParts(int AValue);
  int TotalParts() const { return totalParts_; }
  // A value above TotalParts is stored as TotalParts; recomputes Percent, rounded.
  void SetPartsComplete(int AValue);
  int PartsComplete() const { return partsComplete_; }
  int Percent() const { return percent_; }
  void SetBorderWidth(int AValue);
  void SetInteriorOffset(int AValue);

protected:
  void Paint(QPainter& APainter) override;

private:
  int totalParts_ = 0, partsComplete_ = 0, percent_ = 0;
  int borderWidth_ = 0, interiorOffset_ = 0;
};
