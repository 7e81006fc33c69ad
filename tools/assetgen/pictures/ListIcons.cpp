// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The eight pictures of the main window's image list (shown at 40×40 on the header): PNG entries
// 0-2 and ICO entries 3-7, each drawn in a 128-unit box scaled to its file size.
#include <QConicalGradient>
#include <QRadialGradient>
#include <cmath>

#include "Effects.h"
#include "FontBook.h"
#include "IconKit.h"
#include "Pictures.h"

namespace {

using IconPainter = void (*)(QPainter&);

// Paints the icons from vector shapes, one plain function per picture, all sharing the IconPainter
// signature. Icon wraps such a function in a recipe that scales the painter first, and
// AddListIcons puts the recipes in the list. Within a picture, later shapes cover earlier ones, so
// shadows come before the bodies that cast them and highlights come near the end. The functions
// leave their last pen and brush set on the painter, so a new step has to set its own.
void Toggle(QPainter& APainter) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(8, 14, 112, 100), 26, 26);
  Effects::Shadow(APainter, tile, QPointF(0, 3), 4, QColor(0, 0, 0, 80));
  APainter.setPen(QPen(QColor(0x8C, 0x98, 0xA8), 2));
  APainter.setBrush(IconKit::Vertical(14, 114, QColor(0xFF, 0xFF, 0xFF), QColor(0xD4, 0xDC, 0xE6)));
  APainter.drawPath(tile);
  APainter.setPen(QPen(QColor(255, 255, 255, 200), 2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRoundedRect(QRectF(11, 17, 106, 94), 23, 23);
  IconKit::Glossy(APainter, IconKit::BlockArrow(42, 28, 100, 42, true), QColor(0x8E, 0xE0, 0x6A),
                  QColor(0x25, 0x8C, 0x22));
  IconKit::Glossy(APainter, IconKit::BlockArrow(86, 28, 100, 42, false), QColor(0x7E, 0xC2, 0xFF),
                  QColor(0x17, 0x5C, 0xC2));
}

void Schedule(QPainter& APainter) {
  QPainterPath sheet;
  sheet.moveTo(16, 8);
  sheet.lineTo(82, 8);
  sheet.lineTo(102, 28);
  sheet.lineTo(102, 116);
  sheet.lineTo(16, 116);
  sheet.closeSubpath();
  Effects::Shadow(APainter, sheet, QPointF(2, 3), 4, QColor(0, 0, 0, 80));
  APainter.setPen(QPen(QColor(0x90, 0x9C, 0xAC), 2));
  APainter.setBrush(IconKit::Vertical(8, 116, Qt::white, QColor(0xE8, 0xEE, 0xF5)));
  APainter.drawPath(sheet);
  // Fills the corner cut from the sheet between (82, 8) and (102, 28), so its points must move
  // together with the sheet's outline. The pen is still the sheet's.
  QPainterPath fold;
  fold.moveTo(82, 8);
  fold.lineTo(82, 28);
  fold.lineTo(102, 28);
  fold.closeSubpath();
  APainter.setBrush(QColor(0xD0, 0xD8, 0xE4));
  APainter.drawPath(fold);
  for (int i = 0; i < 6; ++i) {
    const qreal y = 32 + i * 13;
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(i < 3 ? QColor(0x2A, 0x77, 0xD0) : QColor(0x3A, 0xA0, 0x36));
    APainter.drawEllipse(QPointF(29, y), 3.6, 3.6);
    APainter.setBrush(QColor(0x9A, 0xA8, 0xBA));
    APainter.drawRoundedRect(QRectF(38, y - 2.5, i % 2 ? 36 : 48, 5), 2.5, 2.5);
  }
  // Clock over the lower right corner.
  const QPointF c(90, 90);
  QPainterPath face;
  face.addEllipse(c, 30, 30);
  Effects::Shadow(APainter, face, QPointF(0, 3), 4, QColor(0, 0, 0, 100));
  // The gradient's centre sits up and to the left of the clock's, so the rim looks lit from that
  // side.
  QRadialGradient rim(c + QPointF(-8, -10), 40);
  rim.setColorAt(0, QColor(0x7E, 0xC2, 0xFF));
  rim.setColorAt(1, QColor(0x14, 0x52, 0xAE));
  APainter.setPen(QPen(QColor(0x0E, 0x3E, 0x86), 2));
  APainter.setBrush(rim);
  APainter.drawPath(face);
  APainter.setPen(QPen(QColor(0xA8, 0xB8, 0xCC), 1.5));
  APainter.setBrush(IconKit::Vertical(66, 114, Qt::white, QColor(0xE4, 0xEC, 0xF6)));
  APainter.drawEllipse(c, 23, 23);
  APainter.setPen(QPen(QColor(0x44, 0x52, 0x64), 2.4, Qt::SolidLine, Qt::RoundCap));
  for (int h = 0; h < 12; ++h) {
    // Angles run clockwise from twelve o'clock: sine gives x, and minus cosine gives y because y
    // grows downwards. For h = 3 the angle is a quarter turn and the mark ends at (20.5, 0),
    // straight to the right.
    const qreal a = h * M_PI / 6;
    // Marks at 12, 3, 6 and 9 start further in and so are longer, 4.5 units against 2.
    const qreal inner = h % 3 == 0 ? 16 : 18.5;
    APainter.drawLine(c + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                      c + QPointF(std::sin(a) * 20.5, -std::cos(a) * 20.5));
  }
  APainter.setPen(QPen(QColor(0x22, 0x2C, 0x38), 4, Qt::SolidLine, Qt::RoundCap));
  APainter.drawLine(c, c + QPointF(0, -14));
  APainter.setPen(QPen(QColor(0x22, 0x2C, 0x38), 3.2, Qt::SolidLine, Qt::RoundCap));
  APainter.drawLine(c, c + QPointF(12, 5));
  APainter.setPen(QPen(QColor(0xD8, 0x30, 0x20), 1.6, Qt::SolidLine, Qt::RoundCap));
  // Starts on the far side of the centre, so the hand has a short tail. The dot drawn last hides
  // where the three hands meet.
  APainter.drawLine(c + QPointF(-4, 6), c + QPointF(10, -17));
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(QColor(0x22, 0x2C, 0x38));
  APainter.drawEllipse(c, 3.2, 3.2);
}

void ColourWheel(QPainter& APainter) {
  const QPointF c(64, 64);
  QPainterPath disc;
  disc.addEllipse(c, 56, 56);
  Effects::Shadow(APainter, disc, QPointF(0, 3), 4, QColor(0, 0, 0, 90));
  // Twelve hue segments separated by thin white gaps.
  for (int i = 0; i < 12; ++i) {
    QPainterPath segment;
    segment.moveTo(c);
    // Qt counts arc angles anticlockwise from three o'clock, so 90 is the top and subtracting 30
    // per step goes clockwise. Each segment covers 28.4 of its 30 degrees: the first runs from
    // 75.8 to 104.2, the next from 45.8 to 74.2, leaving a gap of 1.6.
    segment.arcTo(QRectF(c.x() - 56, c.y() - 56, 112, 112), 90 - i * 30 - 14.2, 28.4);
    segment.closeSubpath();
    // One twelfth of the hue circle per segment: red at the top for i = 0, green for i = 4.
    const QColor hue = QColor::fromHsvF(std::fmod(i / 12.0, 1.0), 0.95, 0.95);
    QRadialGradient shade(c, 56);
    // Inside this stop the colour is constant, up to 0.3 * 56 = 16.8 units, and the hub of radius
    // 20 covers that part.
    shade.setColorAt(0.3, hue.lighter(115));
    shade.setColorAt(1, hue.darker(112));
    APainter.fillPath(segment, shade);
  }
  APainter.setPen(QPen(QColor(0x55, 0x60, 0x70), 2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawEllipse(c, 56, 56);
  QPainterPath hub;
  hub.addEllipse(c, 20, 20);
  Effects::Shadow(APainter, hub, QPointF(0, 2), 3, QColor(0, 0, 0, 110));
  APainter.setPen(QPen(QColor(0x9A, 0xA4, 0xB2), 1.5));
  APainter.setBrush(IconKit::Vertical(44, 84, Qt::white, QColor(0xD6, 0xDE, 0xE8)));
  APainter.drawPath(hub);
  QPainterPath gloss;
  gloss.addEllipse(QPointF(64, 34), 40, 24);
  QPainterPath clip;
  clip.addEllipse(c, 54, 54);
  // The intersection keeps the highlight within the disc's outline. It is painted after the hub,
  // so it brightens the hub's upper part too.
  APainter.fillPath(gloss.intersected(clip),
                    IconKit::Vertical(8, 64, QColor(255, 255, 255, 150), QColor(255, 255, 255, 0)));
}

void Folder(QPainter& APainter) {
  QPainterPath back;
  back.moveTo(8, 108);
  back.lineTo(8, 26);
  back.quadTo(8, 20, 14, 20);
  back.lineTo(44, 20);
  back.lineTo(54, 30);
  back.lineTo(112, 30);
  back.quadTo(118, 30, 118, 36);
  back.lineTo(118, 108);
  back.closeSubpath();
  Effects::Shadow(APainter, back, QPointF(0, 3), 4, QColor(0, 0, 0, 90));
  APainter.setPen(QPen(QColor(0x1A, 0x50, 0x96), 2));
  APainter.setBrush(IconKit::Vertical(20, 108, QColor(0x5C, 0x9E, 0xE6), QColor(0x1E, 0x5E, 0xB4)));
  APainter.drawPath(back);
  APainter.setBrush(Qt::white);
  APainter.setPen(QPen(QColor(0xB8, 0xC4, 0xD2), 1.5));
  // Paper in the folder: the front starts at y 50 and covers the lower part, so only the strip
  // from 36 to 50 shows.
  APainter.drawRect(QRectF(18, 36, 90, 40));
  QPainterPath front;
  front.moveTo(8, 110);
  front.lineTo(16, 50);
  front.lineTo(122, 50);
  front.lineTo(116, 110);
  front.closeSubpath();
  APainter.setPen(QPen(QColor(0x1A, 0x50, 0x96), 2));
  APainter.setBrush(IconKit::Vertical(50, 110, QColor(0x8C, 0xC4, 0xFF), QColor(0x2C, 0x74, 0xD0)));
  APainter.drawPath(front);
  IconKit::Sheen(APainter, front, 50, 72, 110);
  IconKit::Glossy(APainter, IconKit::BlockArrow(84, 8, 92, 50, true), QColor(0x9A, 0xE8, 0x6E),
                  QColor(0x22, 0x8A, 0x20));
}

void Spreadsheet(QPainter& APainter) {
  QPainterPath page;
  page.moveTo(14, 6);
  page.lineTo(90, 6);
  page.lineTo(114, 30);
  page.lineTo(114, 122);
  page.lineTo(14, 122);
  page.closeSubpath();
  Effects::Shadow(APainter, page, QPointF(1, 3), 4, QColor(0, 0, 0, 90));
  APainter.setPen(QPen(QColor(0x17, 0x6A, 0x34), 2));
  APainter.setBrush(IconKit::Vertical(6, 122, QColor(0x5C, 0xC8, 0x78), QColor(0x16, 0x84, 0x40)));
  APainter.drawPath(page);
  QPainterPath fold;
  fold.moveTo(90, 6);
  fold.lineTo(90, 30);
  fold.lineTo(114, 30);
  fold.closeSubpath();
  APainter.setBrush(QColor(0xB6, 0xEA, 0xC4));
  APainter.drawPath(fold);
  // A white table: header row in light green, three columns, five rows.
  const QRectF table(26, 40, 76, 66);
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(Qt::white);
  APainter.drawRect(table);
  APainter.setBrush(QColor(0xC8, 0xF0, 0xD2));
  APainter.drawRect(QRectF(table.left(), table.top(), table.width(), 13));
  APainter.setPen(QPen(QColor(0x1C, 0x7A, 0x3E), 2));
  // Five rows of 13.2 units make up the table's 66. The fifth line falls on the bottom edge, where
  // the outline goes over it.
  for (int row = 1; row < 6; ++row)
    APainter.drawLine(QPointF(table.left(), table.top() + row * 13.2),
                      QPointF(table.right(), table.top() + row * 13.2));
  for (qreal x : {table.left() + 26, table.left() + 51})
    APainter.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
  // Without this the outline below would fill the table with the header's green and wipe out the
  // lines.
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRect(table);
  IconKit::Sheen(APainter, page, 6, 40, 90);
}

void Group(QPainter& APainter) {
  const QPointF c(64, 66);
  // Two arrows chasing each other round the group.
  IconKit::Glossy(APainter, IconKit::ArcArrow(c, 50, 200, -150, 10), QColor(0x8E, 0xE0, 0x6A),
                  QColor(0x25, 0x8C, 0x22));
  IconKit::Glossy(APainter, IconKit::ArcArrow(c, 50, 20, -150, 10), QColor(0x7E, 0xC2, 0xFF), QColor(0x17, 0x5C, 0xC2));
  IconKit::Person(APainter, QPointF(40, 54), 0.8, QColor(0xFF, 0xC8, 0x70), QColor(0xD4, 0x74, 0x0C));
  IconKit::Person(APainter, QPointF(88, 54), 0.8, QColor(0x9C, 0xE2, 0x80), QColor(0x2E, 0x8E, 0x2A));
  // Painted last so that the middle figure stands in front of the two beside it.
  IconKit::Person(APainter, QPointF(64, 46), 0.95, QColor(0x8C, 0xC8, 0xFF), QColor(0x1C, 0x5E, 0xBE));
}

void Plus(QPainter& APainter) {
  QPainterPath plus;
  plus.addRoundedRect(QRectF(46, 10, 36, 108), 9, 9);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(10, 46, 108, 36), 9, 9);
  // Merging the bars gives one outline; stroked separately, their edges would show across the
  // middle.
  plus = plus.united(bar).simplified();
  IconKit::Glossy(APainter, plus, QColor(0x9E, 0xEA, 0x72), QColor(0x1C, 0x86, 0x1C));
  APainter.setPen(QPen(QColor(255, 255, 255, 150), 2));
  APainter.setBrush(Qt::NoBrush);
  QPainterPath inner;
  // Both inner bars sit 4 units inside the outer ones, so change them together to keep the light
  // line at an even distance.
  inner.addRoundedRect(QRectF(50, 14, 28, 100), 6, 6);
  QPainterPath innerBar;
  innerBar.addRoundedRect(QRectF(14, 50, 100, 28), 6, 6);
  APainter.drawPath(inner.united(innerBar).simplified());
  IconKit::Sheen(APainter, plus, 10, 62, 150);
}

void Badge(QPainter& APainter) {
  QPainterPath shield;
  shield.moveTo(64, 6);
  shield.cubicTo(84, 16, 100, 18, 116, 16);
  shield.cubicTo(118, 70, 100, 102, 64, 122);
  shield.cubicTo(28, 102, 10, 70, 12, 16);
  shield.cubicTo(28, 18, 44, 16, 64, 6);
  shield.closeSubpath();
  IconKit::Glossy(APainter, shield, QColor(0x84, 0xD8, 0x64), QColor(0x17, 0x7A, 0x22));
  QFont font = FontBook::Latin(66, true);
  APainter.setFont(font);
  APainter.setPen(QColor(0x0C, 0x4A, 0x12, 140));
  // A translucent dark letter, 2 units right of and 3 below the white one, serves as its shadow
  // and so has to come first.
  APainter.drawText(QRectF(2, 10, 128, 100), Qt::AlignCenter, QStringLiteral("V"));
  APainter.setPen(Qt::white);
  APainter.drawText(QRectF(0, 7, 128, 100), Qt::AlignCenter, QStringLiteral("V"));
  IconKit::Sheen(APainter, shield, 6, 56, 120);
}

// The lambda copies the size and the function pointer, so the recipe stays valid after this call
// returns. Dividing by 128.0 keeps the fraction: a 64-pixel icon is scaled by 0.5, where integer
// division would give 0. The scale is not undone here, so a painter used for a second recipe must
// be restored first.
PictureRecipe Icon(const char* AFile, int ASize, IconPainter APaint) {
  return {QString::fromLatin1(AFile), QSize(ASize, ASize), true, false, [ASize, APaint](QPainter& APainter) {
            APainter.scale(ASize / 128.0, ASize / 128.0);
            APaint(APainter);
          }};
}

}  // namespace

// The number in each file name is the picture's place in the image list; keep the order of these
// calls in step with it.
void AddListIcons(PictureList& AList) {
  AList.push_back(Icon("list_0_toggle.png", 128, Toggle));
  AList.push_back(Icon("list_1_schedule.png", 128, Schedule));
  AList.push_back(Icon("list_2_colorwheel.png", 128, ColourWheel));
  AList.push_back(Icon("list_3_folder.ico", 64, Folder));
  AList.push_back(Icon("list_4_spreadsheet.ico", 128, Spreadsheet));
  AList.push_back(Icon("list_5_group.ico", 128, Group));
  AList.push_back(Icon("list_6_plus.ico", 256, Plus));
  AList.push_back(Icon("list_7_badge.ico", 128, Badge));
}
