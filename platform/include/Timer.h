// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "Component.h"

class Ticker;

// Ticks on the GUI thread while enabled, without catch-up; intervals below 10 ms run at 10 ms.
class TTimer : public TComponent {
public:
  static constexpr int MinimumInterval = 10;

  TTimer(TComponent* AOwner, const std::string& AName);
  ~TTimer() override;

  void SetEnabled(bool AValue);
  bool Enabled() const { return enabled_; }
  void SetInterval(int AMilliseconds);
  int Interval() const { return interval_; }

  TNotifyEvent OnTimer;

private:
  void Restart();
  std::unique_ptr<Ticker> ticker_;  // the toolkit's timer in the program
  bool enabled_ = true;
  int interval_ = 1000;
};
