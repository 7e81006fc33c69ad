// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "SmallIcons.h"

#include <QPainterPath>

#include "FontBook.h"
#include "IconKit.h"

namespace {

// Maps the 16-unit drawing box onto ARect for the lifetime of the object.
class Box {
public:
  // The scale is set after the translation, so it acts on the drawing units first. For a 32 by 32
  // rectangle at (100, 50) the unit point (8, 8) lands on (116, 66). Pen widths grow by the same
  // factor, and a rectangle that is not square stretches the icon.
  Box(QPainter& APainter, const QRectF& ARect) : painter_(APainter) {
    painter_.save();
    painter_.translate(ARect.topLeft());
    painter_.scale(ARect.width() / 16.0, ARect.height() / 16.0);
    painter_.setRenderHint(QPainter::Antialiasing);
  }
  // Undoes the transform together with pens, brushes, fonts and hints set while the box lived. The
  // object must therefore be a named local that stays in scope until the icon is finished.
  ~Box() { painter_.restore(); }

private:
  QPainter& painter_;
};

// Works in the units of the current painter, so the caller must have set up a Box first. The icon
// methods call it with a leading :: because inside the class the plain name finds the member
// Sheet. Its rules start 3 below the top and follow every 2.5 while more than 1 above the bottom:
// a sheet from 1.5 to 11.5 gets lines at 4.5, 7 and 9.5.
void Sheet(QPainter& APainter, const QRectF& ARect, const QColor& ALines) {
  APainter.setPen(QPen(QColor(0x70, 0x80, 0x94), 1));
  APainter.setBrush(Qt::white);
  APainter.drawRect(ARect);
  APainter.setPen(QPen(ALines, 1));
  for (qreal y = ARect.top() + 3; y < ARect.bottom() - 1; y += 2.5)
    APainter.drawLine(QPointF(ARect.left() + 2, y), QPointF(ARect.right() - 2, y));
}

// The two directions are mirror images about x = 8, each x becoming 16 - x, so 3 pairs with 13 and
// 14.5 with 1.5. Change a point in one branch and its partner must follow.
void CurvedArrow(QPainter& APainter, bool AClockwise, const QColor& AColor) {
  QPainterPath path;
  if (AClockwise) {
    path.moveTo(3, 12);
    path.cubicTo(2, 6, 7, 3.5, 12, 6.5);
  } else {
    path.moveTo(13, 12);
    path.cubicTo(14, 6, 9, 3.5, 4, 6.5);
  }
  APainter.setPen(QPen(AColor, 2.2, Qt::SolidLine, Qt::RoundCap));
  // Without this an open curve would still be filled, as drawPath closes it for the brush.
  APainter.setBrush(Qt::NoBrush);
  APainter.drawPath(path);
  QPolygonF head;
  if (AClockwise)
    head << QPointF(14.5, 4) << QPointF(13.5, 10) << QPointF(8.5, 7.5);
  else
    head << QPointF(1.5, 4) << QPointF(2.5, 10) << QPointF(7.5, 7.5);
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(AColor);
  APainter.drawPolygon(head);
}

}  // namespace

// The back panel with its tab goes down first, then the front flap over it.
void SmallIcons::OpenFolder(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0xB0, 0x80, 0x20), 1));
  APainter.setBrush(IconKit::Vertical(3, 14, QColor(0xFF, 0xE0, 0x8A), QColor(0xF0, 0xB8, 0x40)));
  QPainterPath back;
  back.moveTo(1.5, 13.5);
  back.lineTo(1.5, 3.5);
  back.lineTo(5.5, 3.5);
  back.lineTo(7, 5);
  back.lineTo(13.5, 5);
  back.lineTo(13.5, 13.5);
  back.closeSubpath();
  APainter.drawPath(back);
  APainter.setBrush(IconKit::Vertical(7, 14, QColor(0xFF, 0xF0, 0xB8), QColor(0xF7, 0xCB, 0x5E)));
  QPolygonF front;
  // The flap shares its bottom corners with the back and leans 2 units to the right at the top,
  // which makes the folder look open.
  front << QPointF(1.5, 13.5) << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5);
  APainter.drawPolygon(front);
}

// The handle is drawn before the glass so that the lens hides its inner end. That end lies about
// 5.7 from the lens centre, and its round cap reaches back 1.5, inside the radius of 5.
void SmallIcons::Magnifier(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x5A, 0x46, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
  APainter.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  APainter.setPen(QPen(QColor(0x3E, 0x5E, 0x86), 1.6));
  // The gradient centre sits up and left of the lens centre (6.5, 6.5), which puts the highlight
  // off the middle.
  QRadialGradient glass(QPointF(5.5, 5), 6);
  glass.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  glass.setColorAt(1, QColor(0xB9, 0xD9, 0xF5));
  APainter.setBrush(glass);
  APainter.drawEllipse(QPointF(6.5, 6.5), 5, 5);
}

// Layers run from back to front: the sheet going in, the body over its lower edge, the printed
// page coming out, and the lamp.
void SmallIcons::Printer(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  ::Sheet(APainter, QRectF(4.5, 1.5, 7, 6), QColor(0xA0, 0xAE, 0xC0));
  // The sheet helper leaves its own line colour in the pen, so the outline pen has to be set again
  // here.
  APainter.setPen(QPen(QColor(0x4A, 0x55, 0x63), 1));
  APainter.setBrush(IconKit::Vertical(6, 13, QColor(0xDD, 0xE2, 0xE8), QColor(0x8E, 0x99, 0xA6)));
  APainter.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
  APainter.setBrush(Qt::white);
  // The page starts inside the body, which ends at 12.5, and hangs out below it to 14.5.
  APainter.drawRect(QRectF(4.5, 10.5, 7, 4));
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(QColor(0x3C, 0xC0, 0x4A));
  APainter.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
}

void SmallIcons::Sheet(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x1E, 0x6B, 0x3A), 1));
  APainter.setBrush(IconKit::Vertical(1, 15, QColor(0x5F, 0xC0, 0x7C), QColor(0x25, 0x8A, 0x4A)));
  APainter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(Qt::white);
  // Places two columns at x = 3.5 and 8 and three rows at y = 4, 7.3 and 10.6. Cells of 4 by 2.6
  // leave gaps of 0.5 and 0.7 through which the green shows as grid lines.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) APainter.drawRect(QRectF(3.5 + col * 4.5, 4 + row * 3.3, 4, 2.6));
}

void SmallIcons::Students(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  // AX is the middle of the figure and AY the top of its head; the other measures grow with
  // AScale. For the front figure (6, 4, 1.05) the head is centred at y = 6.73 and the body ends at
  // about 15.03.
  const auto person = [&](qreal AX, qreal AY, qreal AScale, const QColor& ALight, const QColor& ADark) {
    APainter.setPen(QPen(ADark, 0.8));
    APainter.setBrush(IconKit::Vertical(AY, AY + 8 * AScale, ALight, ADark));
    APainter.drawEllipse(QPointF(AX, AY + 2.6 * AScale), 2.6 * AScale, 2.6 * AScale);
    QPainterPath body;
    body.moveTo(AX - 4.6 * AScale, AY + 10.5 * AScale);
    body.cubicTo(AX - 4.6 * AScale, AY + 5.5 * AScale, AX + 4.6 * AScale, AY + 5.5 * AScale, AX + 4.6 * AScale,
                 AY + 10.5 * AScale);
    body.closeSubpath();
    APainter.drawPath(body);
  };
  // The smaller figure must come first, because the front one overlaps it.
  person(10.5, 2, 0.95, QColor(0x9C, 0xD0, 0x8A), QColor(0x3E, 0x8A, 0x36));
  person(6, 4, 1.05, QColor(0x8C, 0xC4, 0xF2), QColor(0x25, 0x66, 0xB0));
}

void SmallIcons::Chart(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x56, 0x62, 0x70), 1));
  APainter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
  APainter.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
  const struct {
    qreal X, Top;
    QColor Light, Dark;
  } bars[] = {{3.5, 8, QColor(0x8C, 0xC4, 0xF2), QColor(0x25, 0x66, 0xB0)},
              {7.5, 4, QColor(0xF6, 0xC2, 0x6A), QColor(0xD0, 0x7A, 0x12)},
              {11.5, 6, QColor(0x9C, 0xD0, 0x8A), QColor(0x3E, 0x8A, 0x36)}};
  for (const auto& bar : bars) {
    APainter.setPen(QPen(bar.Dark, 0.8));
    APainter.setBrush(IconKit::Vertical(bar.Top, 14, bar.Light, bar.Dark));
    APainter.drawRect(QRectF(bar.X, bar.Top, 3, 14 - bar.Top));
  }
}

void SmallIcons::Save(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x24, 0x45, 0x78), 1));
  APainter.setBrush(IconKit::Vertical(1, 15, QColor(0x6A, 0x9C, 0xDE), QColor(0x2F, 0x5F, 0xA8)));
  APainter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  APainter.setBrush(Qt::white);
  // The label touches the top edge of the body and the lower plate touches the bottom edge, both
  // outlined with the body's pen.
  APainter.drawRect(QRectF(4, 1.5, 8, 5));
  APainter.setBrush(QColor(0xD8, 0xE2, 0xEE));
  APainter.drawRect(QRectF(3.5, 9, 9, 5.5));
}

void SmallIcons::Undo(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  CurvedArrow(APainter, false, QColor(0x2A, 0x67, 0xB1));
}

void SmallIcons::Redo(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  CurvedArrow(APainter, true, QColor(0x2A, 0x67, 0xB1));
}

// The board comes first, then the clip on its upper edge, and last the sheet, which covers the
// lower right of the board.
void SmallIcons::Paste(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x7A, 0x55, 0x25), 1));
  APainter.setBrush(IconKit::Vertical(2, 15, QColor(0xE2, 0xB8, 0x70), QColor(0xB5, 0x82, 0x3A)));
  APainter.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.2, 1.2);
  APainter.setBrush(QColor(0xC8, 0xCF, 0xD8));
  APainter.drawRoundedRect(QRectF(4, 1.5, 5, 3), 1, 1);
  ::Sheet(APainter, QRectF(6.5, 6.5, 8, 8.5), QColor(0xA0, 0xAE, 0xC0));
}

// The second sheet lies 5 units right and 3 down. Its white fill hides the part of the first one
// beneath it, so the order decides which is in front.
void SmallIcons::Copy(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  ::Sheet(APainter, QRectF(1.5, 1.5, 8, 10), QColor(0xA0, 0xAE, 0xC0));
  ::Sheet(APainter, QRectF(6.5, 4.5, 8, 10), QColor(0xA0, 0xAE, 0xC0));
}

void SmallIcons::Filter(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  QPolygonF funnel;
  // The points go clockwise from the upper left. The spout is 3 wide, and its end is cut at a
  // slant, from y = 14 on the right to 12.5 on the left.
  funnel << QPointF(1.5, 2.5) << QPointF(14.5, 2.5) << QPointF(9.5, 8.5) << QPointF(9.5, 14) << QPointF(6.5, 12.5)
         << QPointF(6.5, 8.5);
  APainter.setPen(QPen(QColor(0x3A, 0x4A, 0x60), 1));
  APainter.setBrush(IconKit::Vertical(2, 14, QColor(0xF4, 0xF7, 0xFB), QColor(0x9A, 0xB0, 0xCC)));
  APainter.drawPolygon(funnel);
}

void SmallIcons::Sort(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  // The font is used under the Box scale, so the letters grow with the icon like the shapes do.
  QFont font = FontBook::LatinCondensed(6.5, true);
  APainter.setFont(font);
  APainter.setPen(QColor(0x2A, 0x67, 0xB1));
  APainter.drawText(QRectF(0, 0, 9, 8), Qt::AlignCenter, QStringLiteral("A"));
  APainter.setPen(QColor(0xC0, 0x39, 0x2B));
  APainter.drawText(QRectF(0, 8, 9, 8), Qt::AlignCenter, QStringLiteral("Z"));
  APainter.setPen(QPen(QColor(0x3A, 0x4A, 0x60), 1.4));
  // The shaft stops at 13, inside the arrow head that spans 11 to 15, so its blunt end does not
  // stick out past the tip.
  APainter.drawLine(QPointF(12, 2), QPointF(12, 13));
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(QColor(0x3A, 0x4A, 0x60));
  QPolygonF head;
  head << QPointF(9.5, 11) << QPointF(14.5, 11) << QPointF(12, 15);
  APainter.drawPolygon(head);
}

void SmallIcons::Sum(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  QPainterPath sigma;
  sigma.moveTo(13, 3.5);
  sigma.lineTo(13, 2);
  sigma.lineTo(3, 2);
  sigma.lineTo(8.5, 8);
  sigma.lineTo(3, 14);
  sigma.lineTo(13, 14);
  sigma.lineTo(13, 12.5);
  // Miter joins keep the corners of the sign sharp. The path is left open, and a brush would fill
  // the area between its ends.
  APainter.setPen(QPen(QColor(0x2E, 0x3A, 0x4A), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawPath(sigma);
}

void SmallIcons::Balance(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x56, 0x62, 0x70), 1.2, Qt::SolidLine, Qt::RoundCap));
  APainter.drawLine(QPointF(8, 2), QPointF(8, 14));
  APainter.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
  APainter.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
  APainter.setPen(QPen(QColor(0x25, 0x66, 0xB0), 1));
  APainter.setBrush(QColor(0x8C, 0xC4, 0xF2));
  // Each pan hangs from one end of the beam and reaches 2.5 to either side, so the two together
  // span the box from 0 to 16. The curve sags only half way to its control point: from 9 towards
  // 12.5 it gets down to 10.75.
  for (qreal x : {2.5, 13.5}) {
    QPainterPath pan;
    pan.moveTo(x - 2.5, 9);
    pan.lineTo(x + 2.5, 9);
    pan.quadTo(x, 12.5, x - 2.5, 9);
    APainter.drawPath(pan);
    APainter.drawLine(QPointF(x, 4.5), QPointF(x - 2.2, 9));
    APainter.drawLine(QPointF(x, 4.5), QPointF(x + 2.2, 9));
  }
}

void SmallIcons::Info(QPainter& APainter, const QRectF& ARect) {
  Box box(APainter, ARect);
  APainter.setPen(QPen(QColor(0x1F, 0x5B, 0xA8), 1));
  APainter.setBrush(IconKit::Vertical(1, 15, QColor(0x6F, 0xAE, 0xEF), QColor(0x22, 0x66, 0xBE)));
  APainter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  // The dot and the stem are drawn without a pen, or the blue outline would eat into these small
  // white shapes.
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(Qt::white);
  APainter.drawEllipse(QPointF(8, 4.8), 1.1, 1.1);
  APainter.drawRoundedRect(QRectF(7, 6.8, 2, 5.6), 0.6, 0.6);
}
