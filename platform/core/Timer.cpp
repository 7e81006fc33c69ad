// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Timer.h"

#include <algorithm>

#include "TickSource.h"

TTimer::TTimer(TComponent* AOwner, const std::string& AName)
    : TComponent(AOwner, AName), ticker_(CurrentTickSource().NewTicker([this] {
        // Looked up at each tick, so a handler may be set, replaced or cleared while the timer
        // runs.
        if (OnTimer) OnTimer(this);
      })) {
  Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool AValue) {
  if (enabled_ == AValue) return;
  enabled_ = AValue;
  Restart();
}

void TTimer::SetInterval(int AMilliseconds) {
  if (interval_ == AMilliseconds) return;
  interval_ = AMilliseconds;
  Restart();
}

// Each call begins a full new period. An interval of zero or less leaves the ticker stopped even
// while enabled.
void TTimer::Restart() {
  ticker_->Stop();
  if (enabled_ && interval_ > 0) ticker_->Start(std::max(interval_, MinimumInterval));
}
