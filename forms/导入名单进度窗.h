// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Importing the roster: one pass of the bar.
#include "进度窗.h"

class TFM导入名单进度窗 : public T进度窗 {
public:
  explicit TFM导入名单进度窗(TComponent* AOwner);
};

extern TFM导入名单进度窗* FM导入名单进度窗;

namespace 导入名单进度窗 {
// Runs the import progress modally over AOwner until the bar is full.
void Dialog(TComponent* AOwner);
}  // namespace 导入名单进度窗
