/*
 * Paints annotations onto a picture with a painter the caller owns. The two methods are
 * independent and keep no state, and each restores the pen and brush it changes.
 */
#include "Callout.h"

#include <QPainterPath>

#include "Draw.h"
#include "Effects.h"
#include "FontBook.h"

void Callout::Bubble(QPainter& APainter, const QRectF& ABody, const QPointF& ATip, qreal ATailX, const QString& AText,
                     const QColor& AColor) {
  QPainterPath body;
  body.addRoundedRect(ABody, 6, 6);
  QPainterPath tail;
  // The tail's base lies 2 below the body's top edge, so the shapes overlap and unite into one
  // outline; otherwise the frame would cut across the tail.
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
  Draw::Text(APainter, ABody.adjusted(8, 5, -6, -5), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, AText,
             FontBook::Ui(12), QColor(0x22, 0x28, 0x30));
}

void Callout::Highlight(QPainter& APainter, const QRectF& ARect, const QColor& AColor) {
  APainter.save();
  APainter.setPen(QPen(AColor, 2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRoundedRect(ARect, 3, 3);
  APainter.restore();
}
