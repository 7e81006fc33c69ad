// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "引导提示.h"

#include "Shape.h"
#include "sLabelFX.h"

// Gives the two parts of a cue, frame and label, their common look; position, caption and
// visibility are left to the calling form.
void StyleCueFrame(TShape* AShape, TColor ABrush) {
  AShape->SetBrushColor(ABrush);
  AShape->SetPenColor(clRed);
  AShape->SetPenWidth(4);
}

void StyleCueLabel(TsLabelFX* ALabel, int AFontHeight) {
  ALabel->SetFont(TFont{"微软雅黑", AFontHeight, clWindowText, fsBold});
  ALabel->SetShadowColor(clBlue);
  ALabel->SetShadowBlurCount(20);
}
