// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Application icon: a round blue button with a white play triangle, drawn afresh for each size
// (small sizes drop the shadow and keep the triangle bold).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Effects.h"
#include "Pictures.h"

namespace {

// Each corner is replaced by a curve that starts and ends 0.09 radii from it and uses the corner
// as its control point; at radius 100 that is 9 units.
QPainterPath PlayTriangle(const QPointF& ACenter, qreal ARadius) {
  // Rounded triangle, shifted right so that it looks centred in the circle.
  const qreal r = ARadius;
  const QPointF a = ACenter + QPointF(-0.38 * r, -0.52 * r);
  const QPointF b = ACenter + QPointF(-0.38 * r, 0.52 * r);
  const QPointF c = ACenter + QPointF(0.55 * r, 0);
  const qreal round = 0.09 * r;
  // The point ADistance along the way from AFrom to ATo. The two must differ, since the step is
  // divided by their distance.
  const auto towards = [](QPointF AFrom, QPointF ATo, qreal ADistance) {
    const QPointF d = ATo - AFrom;
    const qreal length = std::hypot(d.x(), d.y());
    return AFrom + d * (ADistance / length);
  };
  QPainterPath path;
  path.moveTo(towards(a, b, round));
  path.lineTo(towards(b, a, round));
  path.quadTo(b, towards(b, c, round));
  path.lineTo(towards(c, b, round));
  path.quadTo(c, towards(c, a, round));
  path.lineTo(towards(a, c, round));
  path.quadTo(a, towards(a, b, round));
  path.closeSubpath();
  return path;
}

void PaintIcon(QPainter& APainter, int ASize) {
  const bool small = ASize <= 24;
  const qreal s = ASize;
  // At size 256 the margin is 15.36, the centre (128, 125.44) and the radius 112.64; at 16 the
  // disc is centred with radius 7.5 and nearly fills the square.
  const qreal margin = small ? 0.5 : s * 0.06;
  const QPointF center(s / 2, s / 2 - (small ? 0 : s * 0.01));
  const qreal radius = s / 2 - margin;

  QPainterPath disc;
  disc.addEllipse(center, radius, radius);
  if (!small) Effects::Shadow(APainter, disc, QPointF(0, s * 0.02), s * 0.03, QColor(0x08, 0x22, 0x48, 130));

  // Body: lighter in the upper middle, deep blue at the rim.
  QRadialGradient body(center + QPointF(0, -radius * 0.35), radius * 1.45);
  body.setColorAt(0, QColor(0x6C, 0xC0, 0xFF));
  body.setColorAt(0.55, QColor(0x2A, 0x86, 0xE6));
  body.setColorAt(1, QColor(0x0C, 0x4C, 0xA8));
  APainter.setPen(QPen(QColor(0x0A, 0x3F, 0x8C), small ? 1 : s / 64.0));
  APainter.setBrush(body);
  // Half the pen width is taken off the radius so that the outline ends at the disc's edge: at 256
  // the pen is 4 wide and 2 is subtracted.
  APainter.drawEllipse(center, radius - (small ? 0.5 : s / 128.0), radius - (small ? 0.5 : s / 128.0));

  if (!small) {
    // Inner light ring and glossy cap.
    APainter.setPen(QPen(QColor(255, 255, 255, 90), s / 90.0));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawEllipse(center, radius * 0.93, radius * 0.93);
    QPainterPath cap;
    cap.addEllipse(QPointF(center.x(), center.y() - radius * 0.42), radius * 0.74, radius * 0.5);
    // The gloss fades to nothing at the centre, just above the lower end of the cap, so the cap
    // shows no bottom edge.
    QLinearGradient gloss(0, center.y() - radius * 0.95, 0, center.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    APainter.fillPath(cap, gloss);
  }

  const QPainterPath triangle = PlayTriangle(center + QPointF(small ? 0.3 : 0, 0), radius * (small ? 1.0 : 0.92));
  if (!small) Effects::Shadow(APainter, triangle, QPointF(0, s * 0.015), s * 0.015, QColor(0x05, 0x2A, 0x66, 150));
  QLinearGradient face(0, center.y() - radius * 0.5, 0, center.y() + radius * 0.5);
  face.setColorAt(0, Qt::white);
  face.setColorAt(1, QColor(0xE3, 0xEF, 0xFC));
  APainter.setPen(Qt::NoPen);
  APainter.fillPath(triangle, small ? QBrush(Qt::white) : QBrush(face));
}

}  // namespace

void AddAppIcons(PictureList& AList) {
  // The painter runs long after this loop, so each recipe captures its own size by value.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    AList.push_back({QStringLiteral("app_icon_%1.png").arg(size), QSize(size, size), true, false,
                     [size](QPainter& APainter) { PaintIcon(APainter, size); }});
}
