// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzProgressBar.h"

#include <QPainter>
#include <algorithm>

#include "AccessibleFactory.h"
#include "Colors.h"
#include "FontMap.h"

TRzProgressBar::TRzProgressBar(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Decoration) {
  SetBounds(0, 0, 150, 24);
}

void TRzProgressBar::SetTotalParts(int AValue) {
  AValue = std::max(0, AValue);
  if (totalParts_ == AValue) return;
  totalParts_ = AValue;
  // Puts the stored count through the clamp again: with 8 parts done, lowering the total from 10
  // to 5 leaves 5 parts and 100 percent.
  SetPartsComplete(partsComplete_);
  Changed();
}

void TRzProgressBar::SetPartsComplete(int AValue) {
  AValue = std::clamp(AValue, 0, totalParts_);
  // Rounded half up, in integers: (parts * 100 + total / 2) / total.
  const int percent = totalParts_ > 0 ? (AValue * 200 + totalParts_) / (2 * totalParts_) : 0;
  // Both are compared because a new total can move the percentage alone: 5 of 10 is 50, 5 of 20 is
  // 25.
  if (partsComplete_ == AValue && percent_ == percent) return;
  partsComplete_ = AValue;
  const bool moved = percent_ != percent;
  percent_ = percent;
  Changed();
  if (moved) NotifyValueChanged(Widget(), percent_);
}

void TRzProgressBar::SetBorderWidth(int AValue) { SetProperty(borderWidth_, AValue); }

void TRzProgressBar::SetInteriorOffset(int AValue) { SetProperty(interiorOffset_, AValue); }

void TRzProgressBar::Paint(QPainter& APainter) {
  const QRect all(0, 0, Width(), Height());
  // Lowered frame: shadow on the top and left edges, light on the bottom and right.
  APainter.fillRect(all, ToQColor(clBtnShadow));
  APainter.fillRect(all.adjusted(1, 1, 0, 0), ToQColor(clBtnHighlight));
  const int inset = 1 + borderWidth_ + interiorOffset_;
  const QRect inside = all.adjusted(inset, inset, -inset, -inset);
  const QColor bar = ToQColor(clHighlight), background = ToQColor(clWindow);
  const QRect filled(inside.left(), inside.top(), inside.width() * percent_ / 100, inside.height());
  // QRect::right() is left + width - 1, so the rest starts directly after the fill and takes the
  // whole inside at 0 percent.
  const QRect rest(filled.right() + 1, inside.top(), inside.width() - filled.width(), inside.height());
  APainter.fillRect(inside, background);
  APainter.fillRect(filled, bar);

  // The percentage in the background colour over the fill and in the bar colour over the rest.
  const QString text = QString::number(percent_) + QLatin1Char('%');
  APainter.setFont(ToQFont(Font()));
  for (const auto& [clip, color] : {std::pair{filled, background}, std::pair{rest, bar}}) {
    if (clip.isEmpty()) continue;
    APainter.save();
    APainter.setClipRect(clip);
    APainter.setPen(color);
    APainter.drawText(inside, Qt::AlignCenter, text);
    APainter.restore();
  }
}
