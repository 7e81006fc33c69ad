// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Callout.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtGlobal>

#include "Draw.h"
#include "Effects.h"
#include "FontBook.h"

namespace {
constexpr qreal kPadX = 7, kPadY = 5;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}  // namespace

qreal Callout::Height(qreal AWidth, const QString& AText) {
  // At width 200 the text wraps at 186; the height of 1000 is just ample room to measure in.
  const QRectF room(0, 0, AWidth - 2 * kPadX, 1000);
  return QFontMetricsF(FontBook::Ui(12)).boundingRect(room, kTextFlags, AText).height() + 2 * kPadY;
}

void Callout::Bubble(QPainter& APainter, const QRectF& ABody, const QPointF& ATip, qreal ATailX, const QString& AText,
                     const QColor& AColor) {
  QPainterPath body;
  body.addRoundedRect(ABody, 6, 6);
  QPainterPath tail;
  // The tail starts 2 units inside the body, so the union has one outline with no line across the
  // joint.
  tail.moveTo(ATailX - 7, ABody.top() + 2);
  tail.lineTo(ATip);
  tail.lineTo(ATailX + 7, ABody.top() + 2);
  tail.closeSubpath();
  const QPainterPath shape = body.united(tail).simplified();
  Effects::Shadow(APainter, shape, QPointF(1, 2), 2.5, QColor(0, 0, 0, 60));
  APainter.save();
  APainter.setPen(QPen(AColor, 1.2));
  APainter.setBrush(Draw::Mix(AColor, Qt::white, 0.9));
  APainter.drawPath(shape);
  APainter.restore();
  if (Height(ABody.width(), AText) > ABody.height() + 0.5) qFatal("callout text does not fit: %s", qPrintable(AText));
  Draw::Text(APainter, ABody.adjusted(kPadX, kPadY, -kPadX, -kPadY), kTextFlags, AText, FontBook::Ui(12),
             QColor(0x22, 0x28, 0x30));
}

void Callout::Highlight(QPainter& APainter, const QRectF& ARect, const QColor& AColor) {
  APainter.save();
  APainter.setPen(QPen(AColor, 2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRoundedRect(ARect, 3, 3);
  APainter.restore();
}
