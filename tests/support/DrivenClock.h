// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The clock of the headless tests: every TTimer made while it is in use ticks only when the test
// runs it forward, so a run takes no wall-clock time waiting and goes the same way every time.
// TestMain puts one in for the whole program (TheClock()).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "TickSource.h"

namespace harness {

class DrivenClock : public TickSource {
public:
  using Duration = std::chrono::milliseconds;

  DrivenClock();  // in use from here on
  ~DrivenClock() override;
  DrivenClock(const DrivenClock&) = delete;
  DrivenClock& operator=(const DrivenClock&) = delete;

  std::unique_ptr<Ticker> NewTicker(std::function<void()> AOnTick) override;

  Duration Now() const { return now_; }
  // True while some timer runs.
  bool Ticking() const;
  // Runs the clock to the next tick and delivers it (one timer's; of two due at once, the one
  // started first). False when no timer runs.
  bool Step();
  // Runs the clock ADuration forward, as time passing over an idle loop: every tick due on the
  // way is delivered, in order.
  void Advance(Duration ADuration);

private:
  class DrivenTicker;
  DrivenTicker* Next() const;

  Duration now_{0};
  std::uint64_t starts_ = 0;  // orders timers due at the same moment
  std::vector<DrivenTicker*> tickers_;
};

// The program's driven clock.
DrivenClock& TheClock();

}  // namespace harness
