// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzButton.h"

#include <QPainter>

#include "Colors.h"
#include "FontMap.h"

TRzButton::TRzButton(TWinControl* AParent, const std::string& AName) : TButtonControl(AParent, AName) {}

void TRzButton::Paint(QPainter& APainter) {
  PaintFace(APainter, clBtnFace, clBtnShadow, true);
  const int shift = ContentShift();
  APainter.setFont(ToQFont(Font()));
  APainter.setPen(ToQColor(EffectivelyEnabled() ? Font().Color : clGrayText));
  // The rectangle moves without shrinking, so the centred caption shifts by the full pixel while
  // pressed.
  APainter.drawText(QRect(shift, shift, Width(), Height()), Qt::AlignCenter | Qt::TextSingleLine,
                    QString::fromStdString(Caption()));
  PaintFocus(APainter, 4);
}
