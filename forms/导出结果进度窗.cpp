// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "导出结果进度窗.h"

#include "模态运行.h"

// Plays the export with the same bar and tick as the import, under a wider caption line.
TFM导出结果进度窗* FM导出结果进度窗 = nullptr;

TFM导出结果进度窗::TFM导出结果进度窗(TComponent* AOwner)
    : T进度窗(AOwner, "FM导出结果进度窗", {"导出", "正在导出分班结果，请稍候...", 156, 10}) {}

void 导出结果进度窗::Dialog(TComponent* AOwner) { ShowModalOnce(FM导出结果进度窗, AOwner); }
