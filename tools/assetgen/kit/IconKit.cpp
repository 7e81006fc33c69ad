// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "IconKit.h"

#include <cmath>

#include "Effects.h"

// Builds icon shapes as painter paths and paints them with vertical gradients. The arrow methods
// return geometry only, which can go to Glossy for fill and outline and then to Sheen for a
// highlight, the sequence Person follows for its head. Glossy leaves its pen and brush set on the
// painter, so later drawing must choose its own.
QLinearGradient IconKit::Vertical(qreal ATop, qreal ABottom, const QColor& AFrom, const QColor& ATo) {
  QLinearGradient gradient(0, ATop, 0, ABottom);
  gradient.setColorAt(0, AFrom);
  gradient.setColorAt(1, ATo);
  return gradient;
}

QPainterPath IconKit::BlockArrow(qreal AX, qreal ATop, qreal ABottom, qreal AWidth, bool ADown) {
  const qreal shaft = AWidth * 0.46;
  // With ATop 10, ABottom 110 and AWidth 50 the shaft is 23 wide and the head 45 long, so the neck
  // lies at 65 pointing down or 55 pointing up.
  const qreal headLength = (ABottom - ATop) * 0.45;
  QPolygonF arrow;
  if (ADown) {
    const qreal neck = ABottom - headLength;
    arrow << QPointF(AX - shaft / 2, ATop) << QPointF(AX + shaft / 2, ATop) << QPointF(AX + shaft / 2, neck)
          << QPointF(AX + AWidth / 2, neck) << QPointF(AX, ABottom) << QPointF(AX - AWidth / 2, neck)
          << QPointF(AX - shaft / 2, neck);
  } else {
    const qreal neck = ATop + headLength;
    arrow << QPointF(AX - shaft / 2, ABottom) << QPointF(AX + shaft / 2, ABottom) << QPointF(AX + shaft / 2, neck)
          << QPointF(AX + AWidth / 2, neck) << QPointF(AX, ATop) << QPointF(AX - AWidth / 2, neck)
          << QPointF(AX - shaft / 2, neck);
  }
  QPainterPath path;
  path.addPolygon(arrow);
  // addPolygon leaves the outline open, so without this the last edge would not be stroked.
  path.closeSubpath();
  return path;
}

void IconKit::Glossy(QPainter& APainter, const QPainterPath& APath, const QColor& ALight, const QColor& ADark,
                     bool AShadow) {
  // The shadow goes first because the shape has to cover it.
  if (AShadow) Effects::Shadow(APainter, APath, QPointF(0, 2.5), 3, QColor(0, 0, 0, 90));
  const QRectF bounds = APath.boundingRect();
  // The stroke is centred on the path and so reaches 1.1 units outside it, which shapes near the
  // icon's edge must allow for.
  APainter.setPen(QPen(ADark.darker(125), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  APainter.setBrush(Vertical(bounds.top(), bounds.bottom(), ALight, ADark));
  APainter.drawPath(APath);
}

void IconKit::Sheen(QPainter& APainter, const QPainterPath& APath, qreal ATop, qreal ABottom, int AAlpha) {
  QPainterPath upper;
  // The band is far wider than the icon box, so only ATop and ABottom limit the sheen and the path
  // itself trims the sides.
  upper.addRect(QRectF(-1000, ATop, 3000, ABottom - ATop));
  APainter.fillPath(APath.intersected(upper),
                    Vertical(ATop, ABottom, QColor(255, 255, 255, AAlpha), QColor(255, 255, 255, 10)));
}

QPainterPath IconKit::ArcArrow(const QPointF& ACenter, qreal ARadius, qreal AStart, qreal ASpan, qreal AWidth) {
  const QRectF outer(ACenter.x() - ARadius - AWidth / 2, ACenter.y() - ARadius - AWidth / 2, 2 * ARadius + AWidth,
                     2 * ARadius + AWidth);
  // ARadius is the middle of the band: radius 30 and width 10 give an outer radius of 35 and an
  // inner one of 25.
  const QRectF inner = outer.adjusted(AWidth, AWidth, -AWidth, -AWidth);
  QPainterPath band;
  band.arcMoveTo(outer, AStart);
  band.arcTo(outer, AStart, ASpan);
  // The inner arc runs back from the end to the start, so that the two arcs enclose a ring
  // segment.
  band.arcTo(inner, AStart + ASpan, -ASpan);
  band.closeSubpath();
  // Arrow head at the end of the arc, pointing along it.
  const qreal end = (AStart + ASpan) * M_PI / 180;
  const qreal direction = ASpan > 0 ? 1 : -1;
  // Screen y grows downwards, hence the negated sine: an end angle of 90 degrees gives (0, -1),
  // straight up. For a positive span the tangent there points left, which is counter-clockwise.
  const QPointF radial(std::cos(end), -std::sin(end));
  const QPointF tangent(-std::sin(end) * direction, -std::cos(end) * direction);
  const QPointF base = ACenter + radial * ARadius;
  QPolygonF head;
  // The head is 2.3 band widths across and extends 1.6 widths past the end of ASpan.
  head << base + radial * (AWidth * 1.15) << base - radial * (AWidth * 1.15) << base + tangent * (AWidth * 1.6);
  QPainterPath tip;
  tip.addPolygon(head);
  tip.closeSubpath();
  // Merging the two shapes keeps an outline from being drawn between band and head.
  return band.united(tip);
}

void IconKit::Person(QPainter& APainter, const QPointF& AHead, qreal AScale, const QColor& ALight,
                     const QColor& ADark) {
  const qreal s = AScale;
  QPainterPath body;
  // Offsets are measured from the head's centre. At scale 1 the body starts 14 below it and the
  // head ends at 11.5. Glossy's outline width does not follow AScale, so small figures look
  // heavier.
  body.moveTo(AHead + QPointF(-20 * s, 46 * s));
  body.cubicTo(AHead + QPointF(-20 * s, 20 * s), AHead + QPointF(-12 * s, 14 * s), AHead + QPointF(0, 14 * s));
  body.cubicTo(AHead + QPointF(12 * s, 14 * s), AHead + QPointF(20 * s, 20 * s), AHead + QPointF(20 * s, 46 * s));
  body.closeSubpath();
  QPainterPath head;
  head.addEllipse(AHead, 11 * s, 11.5 * s);
  Glossy(APainter, body, ALight, ADark, false);
  Glossy(APainter, head, ALight.lighter(110), ADark, false);
  Sheen(APainter, head, AHead.y() - 11 * s, AHead.y(), 150);
}
