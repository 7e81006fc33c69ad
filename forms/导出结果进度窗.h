// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Exporting the placement result: one pass of the bar.
#include "进度窗.h"

class TFM导出结果进度窗 : public T进度窗 {
public:
  explicit TFM导出结果进度窗(TComponent* AOwner);
};

extern TFM导出结果进度窗* FM导出结果进度窗;

namespace 导出结果进度窗 {
// Runs the export progress modally over AOwner until the bar is full.
void Dialog(TComponent* AOwner);
}  // namespace 导出结果进度窗
