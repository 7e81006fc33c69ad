// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The one-click placement: the bar runs from 0 % to 100 % three times.
#include "进度窗.h"

class TFM分班进度窗 : public T进度窗 {
public:
  explicit TFM分班进度窗(TComponent* AOwner);

  void FormCreate(TObject* Sender);
  // One part more; a full bar starts again until it has been full three times, then closes.
  // The timer keeps running until the window is freed.
  void Timer1Timer(TObject* Sender) override;

private:
  int FCompletedTripCount = 0;
};

extern TFM分班进度窗* FM分班进度窗;

namespace 分班进度窗 {
// Runs the placement progress modally over AOwner: three passes of the bar.
void Dialog(TComponent* AOwner);
}  // namespace 分班进度窗
