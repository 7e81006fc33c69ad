// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DrivenClock.h"

#include <algorithm>

namespace harness {

// The constructor enters a ticker in its clock's list and the destructor takes it out, both
// through clock_, so the clock must outlive its tickers.
class DrivenClock::DrivenTicker : public Ticker {
public:
  DrivenTicker(DrivenClock& AClock, std::function<void()> AOnTick) : clock_(AClock), onTick_(std::move(AOnTick)) {
    clock_.tickers_.push_back(this);
  }
  ~DrivenTicker() override { std::erase(clock_.tickers_, this); }

  // Starting a running ticker again gives it a new due time and a new start number, which puts it
  // behind others due at the same moment.
  void Start(int AMilliseconds) override {
    interval_ = Duration(AMilliseconds);
    due_ = clock_.now_ + interval_;
    start_ = ++clock_.starts_;
    running_ = true;
  }
  void Stop() override { running_ = false; }

  bool Before(const DrivenTicker& AOther) const {
    return due_ != AOther.due_ ? due_ < AOther.due_ : start_ < AOther.start_;
  }

  DrivenClock& clock_;
  std::function<void()> onTick_;
  Duration interval_{0}, due_{0};
  std::uint64_t start_ = 0;
  bool running_ = false;
};

DrivenClock::DrivenClock() { UseTickSource(this); }

DrivenClock::~DrivenClock() {
  // Another source may have been put in since; that one stays in use.
  if (&CurrentTickSource() == this) UseTickSource(nullptr);
}

std::unique_ptr<Ticker> DrivenClock::NewTicker(std::function<void()> AOnTick) {
  return std::make_unique<DrivenTicker>(*this, std::move(AOnTick));
}

bool DrivenClock::Ticking() const { return Next() != nullptr; }

DrivenClock::DrivenTicker* DrivenClock::Next() const {
  DrivenTicker* next = nullptr;
  for (DrivenTicker* t : tickers_)
    if (t->running_ && (!next || t->Before(*next))) next = t;
  return next;
}

bool DrivenClock::Step() {
  DrivenTicker* next = Next();
  if (!next) return false;
  now_ = std::max(now_, next->due_);
  // Moved on before the tick, so a handler that restarts or stops its own timer has the last word.
  next->due_ += next->interval_;
  // The tick may free its timer, and the handler with it.
  const std::function<void()> tick = next->onTick_;
  tick();
  return true;
}

void DrivenClock::Advance(Duration ADuration) {
  const Duration until = now_ + ADuration;
  // Next is asked afresh after each tick, which may start or free timers. A 40 ms timer started at
  // 0 and advanced by 100 ticks at 40 and 80.
  for (DrivenTicker* next = Next(); next && next->due_ <= until; next = Next()) Step();
  now_ = until;
}

DrivenClock& TheClock() {
  // Never freed: timers of the application's forms live until the process ends.
  static DrivenClock* clock = new DrivenClock;
  return *clock;
}

}  // namespace harness
