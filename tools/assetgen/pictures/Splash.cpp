// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Stage-1 splash: the photo on the left with the four steps under it, the product's headline
// and step one on the right, and the start bar at (623,375) exactly as main_startbar_up.png,
// because the window lays the real button over it there.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "Canvas.h"
#include "Draw.h"
#include "Effects.h"
#include "FontBook.h"
#include "Pictures.h"
#include "SmallIcons.h"
#include "SplashPhoto.h"
#include "StartBar.h"

namespace {

// Paints one fixed-size picture of 923 by 494 and registers it as a recipe. AddSplash only stores
// a function; the drawing happens when the recipe's Draw is called, and PaintSplash then lays down
// background, photo, steps, right column and start bar in that order. Positions are absolute
// logical pixels, so the parts keep clear of each other by their numbers alone. The colours and
// the bar position below are shared by several of the parts.
constexpr int kWidth = 923;
constexpr int kHeight = 494;
// The note on file formats in RightColumn is placed from this point too, so the bar and its note
// move together.
const QPointF kStartBarAt(623, 375);
const QColor kInk(0x1E, 0x2A, 0x3A);
const QColor kBlue(0x16, 0x5A, 0xB0);
const QColor kOrange(0xF0, 0x8A, 0x12);

void Background(QPainter& APainter) {
  const QRectF all(0, 0, kWidth, kHeight);
  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  ground.setColorAt(0.7, QColor(0xF1, 0xF6, 0xFC));
  ground.setColorAt(1, QColor(0xDC, 0xE9, 0xF7));
  APainter.fillRect(all, ground);
  // Two broad soft swathes across the lower right.
  for (int i = 0; i < 2; ++i) {
    // The first swathe ends at y = 300 on the right edge with alpha 70, the second at 350 with
    // alpha 45. Both are translucent, so the shade deepens where they overlap.
    QPainterPath swathe;
    swathe.moveTo(380, kHeight);
    swathe.cubicTo(560, 380 - 40 * i, 760, 470 - 30 * i, kWidth, 300 + 50 * i);
    swathe.lineTo(kWidth, kHeight);
    swathe.closeSubpath();
    APainter.fillPath(swathe, QColor(0xC8, 0xDD, 0xF4, 70 - 25 * i));
  }
}

// Turns text into an outline, so that it can be filled with a gradient and handed to the shadow as
// a shape. The point is the left end of the baseline, not the top left corner that the text boxes
// use.
QPainterPath TextPath(const QPointF& ABaseline, const QString& AText, const QFont& AFont) {
  QPainterPath path;
  path.addText(ABaseline, AFont, AText);
  return path;
}

void RightColumn(QPainter& APainter) {
  const qreal left = 506;
  // Vendor line.
  Draw::Text(APainter, QRectF(left, 30, 380, 18), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("VexlorSIS 学校系列软件"), FontBook::Ui(13), QColor(0x6A, 0x7C, 0x92));
  // Headline with a gradient face and a soft shadow.
  const QPainterPath title = TextPath(QPointF(left - 3, 106), QStringLiteral("朗岳分班"), FontBook::Ui(52, true));
  // The shadow has to be painted before the face, which then covers its middle.
  Effects::Shadow(APainter, title, QPointF(0, 2), 2.5, QColor(0x0A, 0x30, 0x70, 80));
  // The gradient is in picture coordinates, so it has to move with the headline, whose baseline is
  // at 106.
  QLinearGradient face(0, 56, 0, 110);
  face.setColorAt(0, QColor(0x2F, 0x7E, 0xDA));
  face.setColorAt(1, QColor(0x0E, 0x40, 0x8E));
  APainter.fillPath(title, face);
  Draw::Text(APainter, QRectF(left + 216, 74, 180, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("智能均衡分班"), FontBook::Ui(20), QColor(0x3A, 0x4E, 0x66));
  Draw::Text(APainter, QRectF(left, 118, 400, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("成绩均衡  ·  男女均衡  ·  一键完成"), FontBook::Ui(15), kOrange);
  QLinearGradient rule(left, 0, left + 390, 0);
  rule.setColorAt(0, QColor(0x9E, 0xBE, 0xE2));
  // The same colour with alpha 0 makes the line fade out towards the right.
  rule.setColorAt(1, QColor(0x9E, 0xBE, 0xE2, 0));
  APainter.fillRect(QRectF(left, 156, 390, 1), rule);

  // Step one.
  const QRectF pill(left, 176, 74, 28);
  QPainterPath badge;
  // The radius is half the pill's height of 28, which gives fully round ends.
  badge.addRoundedRect(pill, 14, 14);
  QLinearGradient orange(0, pill.top(), 0, pill.bottom());
  orange.setColorAt(0, QColor(0xFF, 0xA8, 0x2E));
  orange.setColorAt(1, QColor(0xE8, 0x76, 0x0A));
  APainter.fillPath(badge, orange);
  Draw::Text(APainter, pill, Qt::AlignCenter, QStringLiteral("第一步"), FontBook::Ui(15, true), Qt::white);
  // The text box starts 4 above the pill and is 36 high, so both are centred on y = 190.
  Draw::Text(APainter, QRectF(pill.right() + 12, pill.top() - 4, 320, 36), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("导入Excel学生名单"), FontBook::Ui(24, true), kInk);

  const QStringList points = {QStringLiteral("从Excel学生名单直接创建分班任务"),
                              QStringLiteral("自动识别姓名、成绩、性别等字段"),
                              QStringLiteral("不必调整表格格式，导入即可分班")};
  for (int i = 0; i < points.size(); ++i) {
    // The three lines start at y = 230, 264 and 298. The dot is centred 12 lower, in the middle of
    // the text box of height 24.
    const qreal y = 230 + i * 34;
    const QPointF dot(left + 10, y + 12);
    APainter.save();
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(QColor(0x2E, 0x86, 0xDE));
    APainter.drawEllipse(dot, 9, 9);
    QPainterPath tick;
    // The points of the tick are offsets from the dot's centre and stay within its radius of 9.
    tick.moveTo(dot + QPointF(-4.2, 0.2));
    tick.lineTo(dot + QPointF(-1.2, 3.4));
    tick.lineTo(dot + QPointF(4.4, -3.2));
    APainter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawPath(tick);
    APainter.restore();
    Draw::Text(APainter, QRectF(left + 28, y, 380, 24), Qt::AlignLeft | Qt::AlignVCenter, points[i], FontBook::Ui(16),
               QColor(0x33, 0x40, 0x52));
  }
  // The box has exactly the bar's left edge and width, so the centred note sits in the middle
  // under it.
  Draw::Text(APainter, QRectF(kStartBarAt.x(), kStartBarAt.y() + StartBar::kHeight + 10, StartBar::kWidth, 18),
             Qt::AlignCenter, QStringLiteral("支持 .xls / .xlsx 名单"), FontBook::Ui(12), QColor(0x7A, 0x8A, 0x9E));
}

// Draws one step as a disc with icon, number badge and caption around ACenter. AIcon is a plain
// function pointer, which the static SmallIcons methods fit. ACurrent picks the strong colours and
// the glow; the other steps are muted.
void Step(QPainter& APainter, const QPointF& ACenter, int ANumber, const QString& ACaption,
          void (*AIcon)(QPainter&, const QRectF&), bool ACurrent) {
  const qreal r = 27;
  QPainterPath disc;
  disc.addEllipse(ACenter, r, r);
  if (ACurrent) {
    // Glow around the current step.
    QPainterPath halo;
    // The glow shape is 5 wider than the disc. The disc is painted over it later, so just the
    // outer rim remains visible.
    halo.addEllipse(ACenter, r + 5, r + 5);
    Effects::Shadow(APainter, halo, QPointF(0, 0), 4, QColor(0xFF, 0xA0, 0x20, 150));
  }
  Effects::Shadow(APainter, disc, QPointF(0, 2), 2.5, QColor(0x1C, 0x34, 0x52, 70));
  QLinearGradient fill(0, ACenter.y() - r, 0, ACenter.y() + r);
  fill.setColorAt(0, Qt::white);
  fill.setColorAt(1, ACurrent ? QColor(0xFF, 0xF0, 0xD8) : QColor(0xE6, 0xEC, 0xF3));
  APainter.setPen(QPen(ACurrent ? kOrange : QColor(0xB4, 0xC2, 0xD2), ACurrent ? 2.5 : 1.5));
  APainter.setBrush(fill);
  APainter.drawPath(disc);
  APainter.save();
  // The opacity is kept between save and restore so that it fades the icon but not the badge and
  // caption that follow.
  if (!ACurrent) APainter.setOpacity(0.45);
  AIcon(APainter, QRectF(ACenter.x() - 14, ACenter.y() - 14, 28, 28));
  APainter.restore();
  // Number badge at the upper left.
  const QPointF at = ACenter + QPointF(-r * 0.74, -r * 0.74);
  // The badge centre is 0.74 of the radius away on both axes, about 28 from the disc's centre, so
  // the badge straddles the disc's edge. For a step at (72, 408) it lies near (52, 388).
  APainter.setPen(QPen(Qt::white, 1.5));
  APainter.setBrush(ACurrent ? kOrange : QColor(0x9A, 0xAA, 0xBC));
  APainter.drawEllipse(at, 10, 10);
  Draw::Text(APainter, QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, QString::number(ANumber),
             FontBook::Latin(12, true), Qt::white);
  Draw::Text(APainter, QRectF(ACenter.x() - 50, ACenter.y() + r + 6, 100, 20), Qt::AlignCenter, ACaption,
             FontBook::Ui(13, ACurrent), ACurrent ? kInk : QColor(0x7A, 0x88, 0x98));
}

void Steps(QPainter& APainter) {
  const qreal y = 408;
  // The centres are 118 apart, which leaves room for captions 100 wide.
  const qreal xs[] = {72, 190, 308, 426};
  // Dotted path joining the steps.
  APainter.save();
  APainter.setPen(QPen(QColor(0xA8, 0xBC, 0xD2), 2, Qt::DotLine, Qt::RoundCap));
  // The line starts and ends 34 from the outer centres, clear of the glow at 32. It runs straight
  // through the two middle steps, whose discs are painted over it afterwards.
  APainter.drawLine(QPointF(xs[0] + 34, y), QPointF(xs[3] - 34, y));
  APainter.restore();
  for (int i = 0; i < 3; ++i) {
    // The chevrons sit half way between neighbours, at x = 131, 249 and 367. The first one is
    // orange because it leads on from the current step.
    const QPointF mid((xs[i] + xs[i + 1]) / 2, y);
    QPolygonF chevron;
    chevron << mid + QPointF(-4, -6) << mid + QPointF(3, 0) << mid + QPointF(-4, 6);
    APainter.save();
    APainter.setPen(QPen(i == 0 ? kOrange : QColor(0xA8, 0xBC, 0xD2), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    APainter.drawPolyline(chevron);
    APainter.restore();
  }
  Step(APainter, QPointF(xs[0], y), 1, QStringLiteral("导入名单"), SmallIcons::OpenFolder, true);
  Step(APainter, QPointF(xs[1], y), 2, QStringLiteral("一键分班"), SmallIcons::Balance, false);
  Step(APainter, QPointF(xs[2], y), 3, QStringLiteral("查看统计"), SmallIcons::Chart, false);
  Step(APainter, QPointF(xs[3], y), 4, QStringLiteral("导出结果"), SmallIcons::Sheet, false);
}

void PaintSplash(QPainter& APainter, const DemoData& AData) {
  Background(APainter);
  SplashPhoto::Paint(APainter, QRectF(20, 20, 456, 328), AData);
  Steps(APainter);
  RightColumn(APainter);
  // The start bar, rendered on its own and laid in unchanged.
  const QImage bar = Canvas::Render(QSize(StartBar::kWidth, StartBar::kHeight), Canvas::ScaleOf(APainter), true,
                                    [](QPainter& ABar) { StartBar::Paint(ABar, false); });
  // The bar goes on last, after the parts around it, so nothing is painted over it. It was
  // requested at this painter's own scale, so the double-size picture gets a matching bar.
  APainter.drawImage(kStartBarAt, bar);
}

}  // namespace

// The stored function holds a reference to AData, so the data must outlive the list and the
// rendering. The two flags are Alpha and HiDpi: no transparency, but a second file at double size.
void AddSplash(PictureList& AList, const DemoData& AData) {
  AList.push_back({QStringLiteral("main_stage1_splash.png"), QSize(kWidth, kHeight), false, true,
                   [&AData](QPainter& APainter) { PaintSplash(APainter, AData); }});
}
