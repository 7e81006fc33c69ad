// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzToolButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "ButtonFace.h"
#include "Colors.h"
#include "FontMap.h"
#include "Gradient.h"
#include "PixelGrid.h"
#include "sAlphaImageList.h"

namespace {
// Draws a toolbar button from a face, a translucent selection veil, a picture from an image list
// and an optional caption, in that order. The setters only store state and ask for a repaint where
// something changed; PaintButtonLook then calls Render with the look to show. The two image lists
// are referenced, not owned, and Notification clears them when they are removed.
constexpr int GlyphTop = 2;
}  // namespace

TRzToolButton::TRzToolButton(TWinControl* AParent, const std::string& AName) : TClickableControl(AParent, AName) {
  Widget()->setFocusPolicy(Qt::NoFocus);
}

void TRzToolButton::SetImages(TsAlphaImageList* AImages) {
  if (SetReference(images_, AImages)) Changed();
}

void TRzToolButton::SetImageIndex(int AIndex) { SetProperty(imageIndex_, AIndex); }

void TRzToolButton::SetDisabledImages(TsAlphaImageList* AImages) {
  if (SetReference(disabledImages_, AImages)) Changed();
}

void TRzToolButton::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation != opRemove || (AComponent != images_ && AComponent != disabledImages_)) return;
  // Both pointers are tested separately because one list may serve as both the normal and the
  // disabled one.
  if (AComponent == images_) images_ = nullptr;
  if (AComponent == disabledImages_) disabledImages_ = nullptr;
  Changed();
}

void TRzToolButton::SetDisabledIndex(int AIndex) { SetProperty(disabledIndex_, AIndex); }

void TRzToolButton::SetShowCaption(bool AValue) { SetProperty(showCaption_, AValue); }

void TRzToolButton::SetGradientFace(bool AValue) { SetProperty(gradientFace_, AValue); }

void TRzToolButton::SetSelectionColors(TColor AStart, TColor AStop) {
  // The two colours are compared as a pair, so setting both causes a single change and setting the
  // same pair again causes none.
  if (selectionStart_ == AStart && selectionStop_ == AStop) return;
  selectionStart_ = AStart;
  selectionStop_ = AStop;
  Changed();
}

void TRzToolButton::Paint(QPainter& APainter) {
  PaintButtonLook(APainter, true, [this](QPainter& APainterOn, const QSize& ASize, ButtonLook ALook) {
    Render(APainterOn, ASize, ALook);
  });
}

void TRzToolButton::Render(QPainter& APainter, const QSize& ASize, ButtonLook ALook) const {
  const QRect all(QPoint(0, 0), ASize);
  const QColor face = ToQColor(Color());
  if (gradientFace_) {
    FillGradient(APainter, all, Mix(face, Qt::white, 0.22), Mix(face, Qt::black, 0.12), Qt::Vertical);
  } else {
    APainter.fillRect(all, face);
  }
  if (ALook == ButtonLook::Hot || ALook == ButtonLook::Pressed) {
    // The selection colours darken the face through a veil and outline it.
    const qreal veil = ALook == ButtonLook::Pressed ? 0.4 : 0.22;
    QColor start = ToQColor(selectionStart_), stop = ToQColor(selectionStop_), frame = start;
    // The frame was copied from the start colour before its alpha was set, so it keeps its own
    // 0.6. A pressed veil runs from alpha 0.32 at the top to 0.4 at the bottom, a hot one from
    // 0.176 to 0.22.
    start.setAlphaF(veil * 0.8), stop.setAlphaF(veil), frame.setAlphaF(0.6);
    FillGradient(APainter, all, start, stop, Qt::Vertical);
    DrawFrameLines(APainter, all, frame);
  }
  const int shift = ALook == ButtonLook::Pressed ? 1 : 0;
  const bool disabled = ALook == ButtonLook::Disabled;
  // A disabled picture of its own is shown as it is; without one the normal picture is greyed.
  const bool ownDisabled =
      disabled && disabledImages_ && disabledIndex_ >= 0 && disabledIndex_ < disabledImages_->Count();
  // List and index are switched together. With a disabled list of 3 entries, index 3 or the
  // default -1 falls back to the normal list and index, and Draw is then told to grey the picture.
  const TsAlphaImageList* list = ownDisabled ? disabledImages_ : images_;
  const int index = ownDisabled ? disabledIndex_ : imageIndex_;
  const QSize glyph = list ? QSize(list->Width(), list->Height()) : QSize();
  // Above a caption the glyph sits at a fixed top; alone it is centred, so a 16-pixel glyph on a
  // 30-pixel face starts at 7.
  const int glyphTop = showCaption_ ? GlyphTop : (ASize.height() - glyph.height()) / 2;
  if (list && index >= 0 && index < list->Count())
    list->Draw(APainter, QRect(QPoint((ASize.width() - glyph.width()) / 2 + shift, glyphTop + shift), glyph), index,
               disabled && !ownDisabled);
  if (!showCaption_) return;
  // The caption's ink ends two pixels above the bottom edge, whatever the face's line spacing.
  const QFont font = ToQFont(Font());
  const QString text = QString::fromStdString(Caption());
  // The bounding rectangle is measured from the baseline. On a 40-pixel face, ink reaching 3 below
  // it gives baseline 35 and ends at 38; a caption without descenders gets a lower baseline so
  // that its ink ends there too.
  const int baseline = ASize.height() - 2 - QFontMetrics(font).tightBoundingRect(text).bottom() + shift;
  const QPoint origin((ASize.width() - QFontMetrics(font).horizontalAdvance(text)) / 2 + shift, baseline);
  APainter.setFont(font);
  if (disabled) {
    // Greyed as on the original desktop: the text cut into the face, a light edge below it.
    APainter.setPen(Mix(face, Qt::white, 0.35));
    // The light edge must be drawn before the dark text, which the shared drawText at the end then
    // puts over it.
    APainter.drawText(origin + QPoint(1, 1), text);
    APainter.setPen(Mix(face, Qt::black, 0.35));
  } else {
    APainter.setPen(ToQColor(Font().Color));
  }
  APainter.drawText(origin, text);
}
