// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Timer.h"

#include <QTimer>
#include <algorithm>

TTimer::TTimer(TComponent* AOwner, const std::string& AName) : TComponent(AOwner, AName), timer_(new QTimer) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (OnTimer) OnTimer(this);
  });
  Restart();
}

TTimer::~TTimer() { delete timer_; }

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

void TTimer::Restart() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(std::max(interval_, MinimumInterval));
}
