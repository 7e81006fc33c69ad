// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: where TTimer's ticks come from. The program keeps the toolkit's timers; the headless
// tests put in a clock of their own that they run forward by hand, so that their runs neither
// wait for the wall clock nor depend on it.
#include <functional>
#include <memory>

// One timer's ticks, stopped until started.
class Ticker {
public:
  virtual ~Ticker() = default;
  // Ticks every AMilliseconds from now on (a restart when running); the caller has applied the
  // floor already.
  virtual void Start(int AMilliseconds) = 0;
  virtual void Stop() = 0;
};

class TickSource {
public:
  virtual ~TickSource() = default;
  virtual std::unique_ptr<Ticker> NewTicker(std::function<void()> AOnTick) = 0;
};

// The source of the timers made from now on; nullptr is the toolkit's. Timers made earlier keep
// theirs.
void UseTickSource(TickSource* ASource);
TickSource& CurrentTickSource();
