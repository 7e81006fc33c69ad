// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "分班进度窗.h"

#include "RzProgressBar.h"
#include "模态运行.h"

// Fills the placement bar three times, one part per timer tick, then closes the window that Dialog
// runs modally.
TFM分班进度窗* FM分班进度窗 = nullptr;

TFM分班进度窗::TFM分班进度窗(TComponent* AOwner)
    : T进度窗(AOwner, "FM分班进度窗", {"正在分班", "正在进行自动分班，请稍候...", 156, 2}) {
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TFM分班进度窗::FormCreate(TObject*) { FCompletedTripCount = 0; }

void TFM分班进度窗::Timer1Timer(TObject*) {
  RzProgressBar1->SetPartsComplete(RzProgressBar1->PartsComplete() + 1);
  if (RzProgressBar1->PartsComplete() != RzProgressBar1->TotalParts()) return;
  FCompletedTripCount++;
  // The count is raised first, so passes one and two empty the bar and the third closes the
  // window.
  if (FCompletedTripCount < 3)
    RzProgressBar1->SetPartsComplete(0);
  else
    Close();
}

void 分班进度窗::Dialog(TComponent* AOwner) { ShowModalOnce(FM分班进度窗, AOwner); }
