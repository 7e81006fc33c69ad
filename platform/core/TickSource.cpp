// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "TickSource.h"

#include <QTimer>

namespace {

// The toolkit's timer: ticks on the GUI thread, and a tick missed while the loop was busy is
// delivered once, late, not caught up.
class ToolkitTicker : public Ticker {
public:
  explicit ToolkitTicker(std::function<void()> AOnTick) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(AOnTick));
  }
  void Start(int AMilliseconds) override { timer_.start(AMilliseconds); }
  void Stop() override { timer_.stop(); }

private:
  QTimer timer_;
};

class ToolkitTicks : public TickSource {
public:
  std::unique_ptr<Ticker> NewTicker(std::function<void()> AOnTick) override {
    return std::make_unique<ToolkitTicker>(std::move(AOnTick));
  }
};

ToolkitTicks toolkitTicks;
TickSource* current = &toolkitTicks;

}  // namespace

void UseTickSource(TickSource* ASource) { current = ASource ? ASource : &toolkitTicks; }

TickSource& CurrentTickSource() { return *current; }
