// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Login banner: a light-blue band with white waves. The window draws its title over the calm
// lower left (picture x 14..227, y 34..62) and a small caption over the top right.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Draw.h"
#include "Pictures.h"

namespace {

// A band between two curves rising from the left edge to a crest left of centre, fading in
// from the left and out towards the right.
void Ribbon(QPainter& APainter, qreal ALift, qreal AThickness, qreal APeak, const QColor& AColor) {
  const qreal t = AThickness;
  QPainterPath upper;
  upper.moveTo(-10, 31 - ALift);
  upper.cubicTo(45, 30 - ALift, 95, 5 - ALift, 160, 7 - ALift);
  upper.cubicTo(215, 9 - ALift, 255, 34 - ALift, 350, 30 - ALift);
  QPainterPath lower;
  lower.moveTo(350, 30 - ALift + t);
  lower.cubicTo(255, 34 - ALift + t * 1.6, 215, 9 - ALift + t, 160, 7 - ALift + t * 0.9);
  lower.cubicTo(95, 5 - ALift + t * 0.7, 45, 30 - ALift + t * 0.3, -10, 31 - ALift + t * 0.1);
  QPainterPath band = upper;
  band.connectPath(lower);
  band.closeSubpath();
  QLinearGradient fade(0, 0, 338, 0);
  QColor clear = AColor;
  clear.setAlphaF(0);
  QColor strong = AColor;
  strong.setAlphaF(APeak);
  fade.setColorAt(0.0, clear);
  fade.setColorAt(0.22, strong);
  fade.setColorAt(0.50, strong);
  fade.setColorAt(0.92, clear);
  APainter.fillPath(band, fade);
  APainter.strokePath(upper, QPen(QBrush(fade), 0.9));
}

void PaintBanner(QPainter& APainter) {
  const QRectF area(0, 0, 338, 69);
  // Deeper blue at the top, where the small light caption sits; lighter towards the bottom.
  QLinearGradient sky(0, 0, 0, 69);
  sky.setColorAt(0, QColor(0x2C, 0x78, 0xC6));
  sky.setColorAt(0.5, QColor(0x4C, 0x96, 0xDA));
  sky.setColorAt(1, QColor(0x86, 0xC1, 0xEE));
  APainter.fillRect(area, sky);
  // Soft light behind the waves.
  QRadialGradient glow(QPointF(130, 18), 135);
  glow.setColorAt(0, QColor(255, 255, 255, 80));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  APainter.fillRect(area, glow);

  Ribbon(APainter, -6, 16, 0.14, Qt::white);
  Ribbon(APainter, 0, 10, 0.30, Qt::white);
  Ribbon(APainter, 5, 6, 0.45, Qt::white);
  Ribbon(APainter, 10, 3, 0.75, Qt::white);
  Ribbon(APainter, 13, 1.5, 0.55, Qt::white);

  // Faint rings at the lower right.
  APainter.save();
  APainter.setBrush(Qt::NoBrush);
  for (int i = 0; i < 5; ++i) {
    APainter.setPen(QPen(QColor(255, 255, 255, 40 - 6 * i), 1));
    APainter.drawEllipse(QPointF(322, 66), 16 + 12 * i, 16 + 12 * i);
  }
  APainter.restore();
  // Lit from above: a light top edge, a darker bottom edge.
  Draw::HLine(APainter, 0, 338, 0, QColor(255, 255, 255, 70));
  Draw::HLine(APainter, 0, 338, 68, QColor(0x2D, 0x6E, 0xB0, 110));
}

}  // namespace

void AddLoginBanner(PictureList& AList) {
  AList.push_back({QStringLiteral("login_banner.png"), QSize(338, 69), false, true, PaintBanner, true});
}
