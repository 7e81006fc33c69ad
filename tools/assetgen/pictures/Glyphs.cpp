// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Small glyphs of buttons and header captions: gear, telephone, messenger, ticks and crosses.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Pictures.h"

namespace {

// Builds the outline as a polygon of four points per tooth, then cuts out the hole so the
// background shows through it. With 8 teeth there are 32 points, 11.25 degrees apart.
QPainterPath Gear(const QPointF& ACenter, qreal AOuter, qreal AInner, qreal AHole, int ATeeth) {
  QPainterPath gear;
  const int steps = ATeeth * 4;
  for (int i = 0; i < steps; ++i) {
    // Each tooth: two points on the outer radius, two on the root radius.
    const qreal angle = (i + 0.5) * 2 * M_PI / steps - M_PI / 2;
    // Points 0 and 1 of each group of four lie on the tip, 2 and 3 on the root; the straight lines
    // from 1 to 2 and from 3 to the next 0 form the flanks.
    const qreal radius = (i % 4 == 0 || i % 4 == 1) ? AOuter : AInner;
    const QPointF point = ACenter + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    if (i == 0)
      gear.moveTo(point);
    else
      gear.lineTo(point);
  }
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(ACenter, AHole, AHole);
  return gear.subtracted(hole);
}

void PaintGear(QPainter& APainter) {
  const QPainterPath gear = Gear(QPointF(8, 8), 7.3, 5.2, 2.2, 8);
  // The half-transparent shadow lies 0.8 px lower and must be filled first, or it would darken the
  // white gear.
  APainter.fillPath(gear.translated(0, 0.8), QColor(0x0B, 0x2A, 0x4E, 120));
  APainter.fillPath(gear, Qt::white);
}

// The radius of 7.4 plus half the 0.8 pen gives 7.8, which keeps the badge's edge inside the 16-px
// picture.
void PaintPhone(QPainter& APainter) {
  // A handset on a round orange badge.
  QRadialGradient badge(QPointF(6, 5), 11);
  badge.setColorAt(0, QColor(0xFF, 0xB8, 0x4A));
  badge.setColorAt(1, QColor(0xE0, 0x5A, 0x0A));
  APainter.setPen(QPen(QColor(0xA8, 0x40, 0x06), 0.8));
  APainter.setBrush(badge);
  APainter.drawEllipse(QPointF(8, 8), 7.4, 7.4);
  // Handset: a thick arc bulging to the lower left, with ear and mouth pieces at its ends.
  QPainterPath arc;
  arc.moveTo(5.2, 4.4);
  arc.cubicTo(4.2, 8.0, 7.9, 11.8, 11.6, 10.8);
  QPainterPathStroker stroker;
  stroker.setWidth(2.3);
  stroker.setCapStyle(Qt::RoundCap);
  // The stroker turns the open arc into a closed outline, which can be united with the end pieces
  // and filled as one shape.
  QPainterPath handset = stroker.createStroke(arc);
  // Each piece is modelled around the origin and added to handset, which is captured by reference.
  // Qt applies the transform's last operation first, so the piece turns about its own centre and
  // then moves; the reverse order would swing it around the picture's corner.
  const auto piece = [&](const QPointF& ACenter, qreal AAngle) {
    QPainterPath ellipse;
    ellipse.addRoundedRect(QRectF(-2.4, -1.5, 4.8, 3.0), 1.3, 1.3);
    QTransform place;
    place.translate(ACenter.x(), ACenter.y());
    place.rotate(AAngle);
    handset = handset.united(place.map(ellipse));
  };
  piece(QPointF(5.6, 4.3), -70);
  piece(QPointF(11.7, 10.4), -20);
  APainter.setPen(Qt::NoPen);
  // Shadow and white fill both need the finished handset, so they come after the two pieces.
  APainter.fillPath(handset.translated(0.3, 0.6), QColor(0x8A, 0x30, 0x00, 120));
  APainter.fillPath(handset, Qt::white);
}

void PaintMessenger(QPainter& APainter) {
  // An invented chat mark: a green speech bubble with three dots.
  QPainterPath bubble;
  bubble.addEllipse(QRectF(1.5, 2.5, 21, 16.5));
  QPainterPath tail;
  tail.moveTo(5.5, 15);
  tail.lineTo(3.5, 21.5);
  tail.lineTo(10.5, 17.5);
  tail.closeSubpath();
  // Uniting before drawing leaves one outline; drawn separately, the border would run across the
  // joint of bubble and tail.
  bubble = bubble.united(tail);
  QLinearGradient fill(0, 2, 0, 22);
  fill.setColorAt(0, QColor(0x7C, 0xD8, 0x5A));
  fill.setColorAt(1, QColor(0x2E, 0x9A, 0x2A));
  APainter.setPen(QPen(QColor(0x1F, 0x72, 0x1D), 1));
  APainter.setBrush(fill);
  APainter.drawPath(bubble);
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(Qt::white);
  // The dots are spaced 4.5 px either side of 12, the bubble's horizontal centre.
  for (qreal x : {7.5, 12.0, 16.5}) APainter.drawEllipse(QPointF(x, 10.8), 1.7, 1.7);
}

// Only x moves with ALeft. The shape spans 2 to 14.5 px from it, so it fits a 16-px cell with room
// for the outline.
void Tick(QPainter& APainter, qreal ALeft, const QColor& AEdge, const QColor& AFill) {
  QPainterPath tick;
  tick.moveTo(ALeft + 2, 8.5);
  tick.lineTo(ALeft + 5, 5.8);
  tick.lineTo(ALeft + 7, 8.2);
  tick.lineTo(ALeft + 12.5, 2.5);
  tick.lineTo(ALeft + 14.5, 5.2);
  tick.lineTo(ALeft + 7, 13.5);
  tick.closeSubpath();
  APainter.setPen(QPen(AEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  APainter.setBrush(AFill);
  APainter.drawPath(tick);
}

// Two cells side by side in one 32 by 16 picture: the green tick at 0 and its grey twin at 16.
void PaintTicks(QPainter& APainter) {
  Tick(APainter, 0, QColor(0x1D, 0x6E, 0x1F), QColor(0x3E, 0xB0, 0x3A));
  Tick(APainter, 16, QColor(0x8E, 0x8E, 0x8E), QColor(0xC4, 0xC4, 0xC4));
}

// The bar is centred on the origin so that it turns about its middle; moving to ACenter has to
// come last.
QPainterPath Cross(const QPointF& ACenter, qreal AArm, qreal AWidth) {
  QPainterPath bar;
  bar.addRect(QRectF(-AArm, -AWidth / 2, 2 * AArm, AWidth));
  QTransform turn;
  turn.rotate(45);
  QPainterPath first = turn.map(bar);
  // Rotations add up: 45 + 90 = 135 degrees, which sets the second bar at right angles to the
  // first.
  turn.rotate(90);
  return first.united(turn.map(bar)).translated(ACenter);
}

void PaintCross(QPainter& APainter) { APainter.fillPath(Cross(QPointF(12, 12), 6.5, 2.4), Qt::white); }

// Same two-cell layout as the ticks, coloured on the left and grey on the right. The cross is one
// united path, so the pen draws no lines through its middle.
void PaintCancel(QPainter& APainter) {
  const QPainterPath normal = Cross(QPointF(8, 8), 5.8, 2.6);
  APainter.setPen(QPen(QColor(0x9A, 0x16, 0x10), 0.8));
  APainter.setBrush(QColor(0xE0, 0x32, 0x26));
  APainter.drawPath(normal);
  APainter.setPen(QPen(QColor(0x8E, 0x8E, 0x8E), 0.8));
  APainter.setBrush(QColor(0xC4, 0xC4, 0xC4));
  APainter.drawPath(normal.translated(16, 0));
}

}  // namespace

// Each size must match the coordinates its painter uses: 32 by 16 for the two-cell glyphs, 24 by
// 24 for those centred on 12. The painters need no data, so plain functions are enough.
void AddGlyphs(PictureList& AList) {
  AList.push_back({QStringLiteral("glyph_gear.png"), QSize(16, 16), true, true, PaintGear});
  AList.push_back({QStringLiteral("glyph_phone.png"), QSize(16, 16), true, true, PaintPhone});
  AList.push_back({QStringLiteral("glyph_messenger.png"), QSize(24, 24), true, true, PaintMessenger});
  AList.push_back({QStringLiteral("glyph_tick.png"), QSize(32, 16), true, true, PaintTicks});
  AList.push_back({QStringLiteral("glyph_cross.png"), QSize(24, 24), true, true, PaintCross});
  AList.push_back({QStringLiteral("glyph_cancel.png"), QSize(32, 16), true, true, PaintCancel});
}
