// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "导入名单进度窗.h"

#include "模态运行.h"

// Plays the roster import as a bar ticking every 10 milliseconds, at least half a second for 50
// ticks.
TFM导入名单进度窗* FM导入名单进度窗 = nullptr;

TFM导入名单进度窗::TFM导入名单进度窗(TComponent* AOwner)
    : T进度窗(AOwner, "FM导入名单进度窗", {"导入", "正在导入名单，请稍候...", 132, 10}) {}

void 导入名单进度窗::Dialog(TComponent* AOwner) { ShowModalOnce(FM导入名单进度窗, AOwner); }
