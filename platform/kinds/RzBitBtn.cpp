// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzBitBtn.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "Colors.h"
#include "FontMap.h"
#include "Form.h"
#include "PaintCache.h"
#include "Pictures.h"

namespace {
// The standard cancel glyph: normal and disabled halves side by side.
const TPicture CancelGlyph{"glyph_cancel.png", "取消"};
constexpr int Inset = 2;  // frame and one pixel of air before a glyph at margin 0
}  // namespace

TRzBitBtn::TRzBitBtn(TWinControl* AParent, const std::string& AName) : TButtonControl(AParent, AName) {}

void TRzBitBtn::SetGlyph(const TPicture& APicture, int ANumGlyphs) {
  glyph_ = APicture;
  numGlyphs_ = std::max(1, ANumGlyphs);
  Changed();
}

void TRzBitBtn::SetKind(TBitBtnKind AKind) {
  if (kind_ == AKind) return;
  kind_ = AKind;
  TForm* form = Form();
  if (kind_ == bkCancel) {
    SetModalResult(mrCancel);
    if (form) form->SetCancelButton(this);
  } else if (form && form->CancelButton() == this) {
    form->SetCancelButton(nullptr);
  }
  Changed();
}

void TRzBitBtn::SetFrameColor(TColor AValue) { SetProperty(frameColor_, AValue); }

void TRzBitBtn::SetHotTrack(bool AValue) { SetProperty(hotTrack_, AValue); }

void TRzBitBtn::SetMargin(int AValue) { SetProperty(margin_, AValue); }

void TRzBitBtn::SetSpacing(int AValue) { SetProperty(spacing_, AValue); }

void TRzBitBtn::Paint(QPainter& APainter) {
  const bool enabled = EffectivelyEnabled();
  PaintFace(APainter, Color(), frameColor_, hotTrack_);

  // Glyph and caption: centred together at margin -1, else from the left edge at the margin.
  const TPicture& glyph = !glyph_.Empty() ? glyph_ : kind_ == bkCancel ? CancelGlyph : glyph_;
  const int parts = !glyph_.Empty() ? numGlyphs_ : 2;
  const QPixmap picture = PictureHolder(PictureHolder::Shared, glyph.Resource).At(PaintRatio(APainter));
  const qreal pictureRatio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
  // Logical size of one part of the glyph.
  const QSize glyphSize =
      picture.isNull() ? QSize()
                       : QSize(qRound(picture.width() / parts / pictureRatio), qRound(picture.height() / pictureRatio));

  const QFont font = ToQFont(Font());
  const QString text = QString::fromStdString(Caption());
  const int textWidth = text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text);
  const int gap = !picture.isNull() && textWidth ? spacing_ : 0;
  const int content = glyphSize.width() + gap + textWidth;
  const int shift = ContentShift();
  int x = (margin_ < 0 ? (Width() - content) / 2 : Inset + margin_) + shift;
  if (!picture.isNull()) {
    // Left part for the normal glyph, the next one (if any) for the disabled glyph.
    const int part = !enabled && parts > 1 ? 1 : 0;
    const qreal partWidth = picture.width() / qreal(parts);
    APainter.drawPixmap(QRect(QPoint(x, (Height() - glyphSize.height()) / 2 + shift), glyphSize), picture,
                        QRectF(part * partWidth, 0, partWidth, picture.height()).toRect());
    x += glyphSize.width() + gap;
  }
  if (textWidth) {
    APainter.setFont(font);
    APainter.setPen(ToQColor(enabled ? Font().Color : clGrayText));
    APainter.drawText(QRect(x, shift, textWidth + 1, Height()), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  PaintFocus(APainter, 3);
}
