// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StartBar.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "Draw.h"
#include "FontBook.h"
#include "Pictures.h"

namespace {

// Paints a bar with a caption and a round arrow, raised or pressed, and registers one picture for
// each state. Coordinates start at the painter's origin and fit the fixed kWidth by kHeight box,
// so a caller who wants the bar elsewhere has to move the painter first. The layers go on from the
// bottom up: body, edge light or shade, caption, arrow. The painter's pen and brush stay changed
// afterwards.
void CircledArrow(QPainter& APainter, const QPointF& ACenter, bool APressed) {
  const qreal r = 15;
  QLinearGradient disc(0, ACenter.y() - r, 0, ACenter.y() + r);
  disc.setColorAt(0, APressed ? QColor(0x6A, 0x38, 0x00) : QColor(0x9A, 0x56, 0x06));
  disc.setColorAt(1, APressed ? QColor(0x8A, 0x4C, 0x04) : QColor(0x5C, 0x30, 0x00));
  APainter.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
  APainter.setBrush(disc);
  APainter.drawEllipse(ACenter, r, r);
  QPainterPath arrow;
  arrow.moveTo(ACenter + QPointF(-7, -2.2));
  arrow.lineTo(ACenter + QPointF(1, -2.2));
  arrow.lineTo(ACenter + QPointF(1, -7));
  arrow.lineTo(ACenter + QPointF(8.5, 0));
  arrow.lineTo(ACenter + QPointF(1, 7));
  arrow.lineTo(ACenter + QPointF(1, 2.2));
  arrow.lineTo(ACenter + QPointF(-7, 2.2));
  arrow.closeSubpath();
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(QColor(0xFF, 0xF6, 0xD8));
  APainter.drawPath(arrow);
}

}  // namespace

void StartBar::Paint(QPainter& APainter, bool APressed) {
  // The half-pixel inset puts the middle of the 1-wide outline on pixel centres, so it covers
  // whole pixels and none of it falls outside the picture.
  const QRectF bar(0.5, 0.5, kWidth - 1, kHeight - 1);
  const qreal radius = 11;
  QLinearGradient fill(0, 0, 0, kHeight);
  if (APressed) {
    fill.setColorAt(0, QColor(0xEE, 0xA6, 0x00));
    fill.setColorAt(0.5, QColor(0xF9, 0xC2, 0x1E));
    fill.setColorAt(1, QColor(0xFF, 0xDA, 0x55));
  } else {
    fill.setColorAt(0, QColor(0xFF, 0xEC, 0x7A));
    // The stops at 0.48 and 0.52 lie only about two pixels apart (y 25.9 to 28.1), which reads as
    // a crease across the middle.
    fill.setColorAt(0.48, QColor(0xFF, 0xD0, 0x2E));
    fill.setColorAt(0.52, QColor(0xFC, 0xC2, 0x12));
    fill.setColorAt(1, QColor(0xF2, 0xA9, 0x00));
  }
  APainter.setPen(QPen(QColor(0xB8, 0x7A, 0x00), 1));
  APainter.setBrush(fill);
  APainter.drawRoundedRect(bar, radius, radius);

  QPainterPath inner;
  // The radius shrinks by the same 1.5 as the rectangle, which keeps the corners concentric with
  // the outer ones.
  inner.addRoundedRect(bar.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
  if (APressed) {
    // Pressed in: shade along the top edge instead of the gloss.
    QLinearGradient shade(0, 0, 0, 12);
    shade.setColorAt(0, QColor(0x80, 0x4A, 0x00, 110));
    shade.setColorAt(1, QColor(0x80, 0x4A, 0x00, 0));
    // Below y 12 the gradient stays at its last, fully transparent colour, so filling the whole
    // shape darkens only the top.
    APainter.fillPath(inner, shade);
  } else {
    APainter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawPath(inner);
    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(3, 2.5, kWidth - 6, kHeight * 0.46), radius - 2, radius - 2);
    QLinearGradient shine(0, 2, 0, kHeight * 0.5);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 30));
    APainter.fillPath(gloss, shine);
  }

  const qreal shift = APressed ? 1 : 0;
  // The caption ends at x 184 and the arrow's disc starts at 191 (206 - 15); a longer caption
  // needs both moved.
  const QRectF caption(14 + shift, shift, 170, kHeight);
  const QFont font = FontBook::Ui(22, true);
  // The pale copy one pixel lower must come first, so that the dark text covers all but its lower
  // edge.
  Draw::Text(APainter, caption.translated(0, 1), Qt::AlignCenter, QStringLiteral("开始分班之旅"), font,
             QColor(255, 248, 220, 170));
  Draw::Text(APainter, caption, Qt::AlignCenter, QStringLiteral("开始分班之旅"), font, QColor(0x4A, 0x28, 0x00));
  CircledArrow(APainter, QPointF(206 + shift, kHeight / 2.0 + shift), APressed);
}

void AddStartBars(PictureList& AList) {
  AList.push_back({QStringLiteral("main_startbar_up.png"), QSize(StartBar::kWidth, StartBar::kHeight), true, true,
                   [](QPainter& APainter) { StartBar::Paint(APainter, false); }});
  AList.push_back({QStringLiteral("main_startbar_down.png"), QSize(StartBar::kWidth, StartBar::kHeight), true, true,
                   [](QPainter& APainter) { StartBar::Paint(APainter, true); }});
}
