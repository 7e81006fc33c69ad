// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Chrome.h"

#include <QPainterPath>

#include "Draw.h"
#include "FontBook.h"
#include "Theme.h"

namespace {
constexpr qreal kUiText = 12;

QFont UiFont() { return FontBook::Ui(kUiText); }

void ScrollButton(QPainter& APainter, const QRectF& ARect, Chrome::Direction ADirection) {
  Draw::RoundedBox(APainter, ARect.adjusted(1, 1, -1, -1), 2, QColor(0xF8, 0xFA, 0xFC), QColor(0xE3, 0xE9, 0xF0),
                   QColor(0xC2, 0xCC, 0xD8));
  Chrome::Arrow(APainter, ARect.center(), 7, ADirection, QColor(0x4D, 0x5A, 0x6B));
}

void Thumb(QPainter& APainter, const QRectF& ARect, bool AVertical) {
  APainter.save();
  // The shading runs across the bar's thickness: left to right on a vertical bar, top to bottom on
  // a horizontal one.
  QLinearGradient gradient(ARect.topLeft(), AVertical ? ARect.topRight() : ARect.bottomLeft());
  gradient.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
  gradient.setColorAt(1, QColor(0xD3, 0xDD, 0xE9));
  APainter.setPen(QPen(QColor(0x98, 0xA9, 0xBF), 1));
  APainter.setBrush(gradient);
  APainter.drawRoundedRect(ARect.adjusted(1.5, 1.5, -1.5, -1.5), 2.5, 2.5);
  // Grip lines in the middle of the thumb.
  const QPointF c = ARect.center();
  // Three lines, 2 units apart and 6 long, lie across the direction of travel. Rounding puts them
  // on whole pixels, since the thumb's centre may fall between two.
  for (int i = -1; i <= 1; ++i) {
    const qreal offset = 2.0 * i;
    const QColor grip(0x8A, 0x9B, 0xB1);
    if (AVertical)
      Draw::HLine(APainter, qRound(c.x() - 3), qRound(c.x() + 3), qRound(c.y() + offset), grip);
    else
      Draw::VLine(APainter, qRound(c.x() + offset), qRound(c.y() - 3), qRound(c.y() + 3), grip);
  }
  APainter.restore();
}
}  // namespace

void Chrome::Arrow(QPainter& APainter, const QPointF& ACenter, qreal ASize, Direction ADirection,
                   const QColor& AColor) {
  // ASize is the length of the base and the depth is half of it: size 7 gives a triangle 7 wide
  // and 3.5 deep, with the middle of its bounding box on ACenter.
  const qreal h = ASize / 2, q = ASize / 4;
  QPolygonF triangle;
  switch (ADirection) {
    case Direction::Up:
      triangle << QPointF(-h, q) << QPointF(h, q) << QPointF(0, -q);
      break;
    case Direction::Down:
      triangle << QPointF(-h, -q) << QPointF(h, -q) << QPointF(0, q);
      break;
    case Direction::Left:
      triangle << QPointF(q, -h) << QPointF(q, h) << QPointF(-q, 0);
      break;
    case Direction::Right:
      triangle << QPointF(-q, -h) << QPointF(-q, h) << QPointF(q, 0);
      break;
  }
  APainter.save();
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(AColor);
  APainter.drawPolygon(triangle.translated(ACenter));
  APainter.restore();
}

void Chrome::Button(QPainter& APainter, const QRectF& ARect, const QString& ACaption, bool AEnabled,
                    const IconPainter& AIcon) {
  // A disabled button differs only in its paler border and caption; the fill stays the same and
  // the icon callback is not told.
  Draw::RoundedBox(APainter, ARect, 3, Theme::ButtonTop, Theme::ButtonBottom,
                   AEnabled ? Theme::ButtonBorder : QColor(0xC0, 0xC8, 0xD2));
  Draw::HLine(APainter, ARect.left() + 2, ARect.right() - 2, ARect.top() + 1, QColor(255, 255, 255, 200));
  const QFont font = UiFont();
  const qreal textWidth = Draw::TextWidth(ACaption, font);
  const qreal iconWidth = AIcon ? 20 : 0;
  // Icon and caption are centred as one block, the icon taking 16 units plus a gap of 4. In a
  // button 100 wide, a 48-wide caption with an icon makes 68, so the icon starts at 16 and the
  // text at 36.
  const qreal left = ARect.center().x() - (textWidth + iconWidth) / 2;
  if (AIcon) AIcon(APainter, QRectF(left, ARect.center().y() - 8, 16, 16));
  Draw::Text(APainter, QRectF(left + iconWidth, ARect.top(), textWidth + 2, ARect.height()),
             Qt::AlignLeft | Qt::AlignVCenter, ACaption, font, AEnabled ? Theme::Text : QColor(0x9A, 0xA3, 0xAE));
}

void Chrome::ToolButton(QPainter& APainter, const QRectF& ARect, const QString& ACaption, const IconPainter& AIcon,
                        bool AHot) {
  if (AHot)
    Draw::RoundedBox(APainter, ARect, 3, QColor(0xFF, 0xF6, 0xDB), QColor(0xFF, 0xE3, 0x9C), QColor(0xE0, 0xB8, 0x5C));
  // The icon is called without a test, unlike in Button, so a tool button needs one.
  AIcon(APainter, QRectF(ARect.left() + 5, ARect.center().y() - 8, 16, 16));
  // The 25 units are the left margin of 5, the icon's 16 and a gap of 4.
  Draw::Text(APainter, ARect.adjusted(25, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ACaption, UiFont(), Theme::Text);
}

void Chrome::Edit(QPainter& APainter, const QRectF& ARect, const QString& AText, bool AEnabled) {
  APainter.fillRect(ARect, AEnabled ? Qt::white : QColor(0xF4, 0xF6, 0xF8));
  Draw::Frame(APainter, ARect, Theme::EditBorder);
  // A faint shade just under the top border makes the field look sunken; it has to follow the
  // fill, which would cover it.
  Draw::HLine(APainter, ARect.left() + 1, ARect.right() - 1, ARect.top() + 1, QColor(0xE6, 0xEB, 0xF1));
  Draw::Text(APainter, ARect.adjusted(5, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, AText, UiFont(),
             AEnabled ? Theme::Text : Theme::DimText);
}

void Chrome::Combo(QPainter& APainter, const QRectF& ARect, const QString& AText) {
  // The field ends 17 units before the right edge and the button begins at 18, so the field's
  // right border and the button's left one fall on the same column instead of doubling.
  Edit(APainter, ARect.adjusted(0, 0, -17, 0), AText);
  const QRectF button(ARect.right() - 18, ARect.top(), 18, ARect.height());
  Draw::RoundedBox(APainter, button, 1.5, Theme::ButtonTop, Theme::ButtonBottom, Theme::EditBorder);
  Arrow(APainter, button.center(), 7, Direction::Down, QColor(0x3F, 0x4B, 0x5A));
}

void Chrome::Spin(QPainter& APainter, const QRectF& ARect, const QString& AText) {
  // Overlaps the buttons by one unit, as in Combo: the field ends at 15 from the right and they
  // begin at 16.
  Edit(APainter, ARect.adjusted(0, 0, -15, 0), AText);
  const qreal half = ARect.height() / 2;
  const QRectF up(ARect.right() - 16, ARect.top(), 16, half);
  const QRectF down(ARect.right() - 16, ARect.top() + half, 16, ARect.height() - half);
  for (const QRectF& part : {up, down})
    Draw::RoundedBox(APainter, part, 1, Theme::ButtonTop, Theme::ButtonBottom, Theme::EditBorder);
  Arrow(APainter, up.center(), 6, Direction::Up, QColor(0x3F, 0x4B, 0x5A));
  Arrow(APainter, down.center(), 6, Direction::Down, QColor(0x3F, 0x4B, 0x5A));
}

void Chrome::CheckBox(QPainter& APainter, const QPointF& ATopLeft, bool AChecked, const QString& ACaption) {
  const QRectF box(ATopLeft, QSizeF(13, 13));
  Draw::VGradient(APainter, box, QColor(0xEE, 0xF2, 0xF7), Qt::white);
  Draw::Frame(APainter, box, QColor(0x7A, 0x8A, 0x9E));
  if (AChecked) {
    APainter.save();
    QPainterPath tick;
    tick.moveTo(box.left() + 3, box.top() + 6.5);
    tick.lineTo(box.left() + 5.5, box.top() + 9.5);
    tick.lineTo(box.left() + 10.5, box.top() + 3.5);
    APainter.setPen(QPen(QColor(0x1F, 0x4F, 0x8F), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    APainter.drawPath(tick);
    APainter.restore();
  }
  // The text area is 21 high and starts 4 above the box, so its middle falls at 6.5, the middle of
  // the 13-unit box. Captions have 400 units of room.
  Draw::Text(APainter, QRectF(box.right() + 5, box.top() - 4, 400, 21), Qt::AlignLeft | Qt::AlignVCenter, ACaption,
             UiFont(), Theme::Text);
}

void Chrome::GroupBox(QPainter& APainter, const QRectF& ARect, const QString& ATitle) {
  const QFont font = UiFont();
  // The frame starts 8 units down so that its top line runs through the middle of the 16-unit
  // title strip.
  const QRectF frame = ARect.adjusted(0, 8, 0, 0);
  APainter.save();
  APainter.setPen(QPen(Theme::PanelBorder, 1));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  APainter.restore();
  const qreal width = Draw::TextWidth(ATitle, font) + 8;
  // Wipes the frame line behind the title, so it must come after the frame and before the text.
  // The patch has the window colour and would show on any other background. It leaves 4 units free
  // on each side of the title.
  APainter.fillRect(QRectF(ARect.left() + 8, ARect.top(), width, 16), Theme::Window);
  Draw::Text(APainter, QRectF(ARect.left() + 12, ARect.top() - 2, width, 20), Qt::AlignLeft | Qt::AlignVCenter, ATitle,
             font, Theme::AccentDark);
}

void Chrome::Label(QPainter& APainter, const QRectF& ARect, const QString& AText, int AFlags) {
  Draw::Text(APainter, ARect, AFlags, AText, UiFont(), Theme::Text);
}

// AThumbStart counts from the lower edge of the top button, not from ARect. Nothing is clamped, so
// start plus length has to stay within the height less two widths: a bar 17 wide and 200 high
// leaves a track of 166.
void Chrome::ScrollBarV(QPainter& APainter, const QRectF& ARect, qreal AThumbStart, qreal AThumbLength) {
  Draw::HGradient(APainter, ARect, QColor(0xE9, 0xED, 0xF2), QColor(0xF5, 0xF7, 0xFA));
  Draw::VLine(APainter, ARect.left(), ARect.top(), ARect.bottom(), QColor(0xD5, 0xDC, 0xE5));
  const qreal w = ARect.width();
  ScrollButton(APainter, QRectF(ARect.left(), ARect.top(), w, w), Direction::Up);
  ScrollButton(APainter, QRectF(ARect.left(), ARect.bottom() - w, w, w), Direction::Down);
  Thumb(APainter, QRectF(ARect.left(), ARect.top() + w + AThumbStart, w, AThumbLength), true);
}

void Chrome::ScrollBarH(QPainter& APainter, const QRectF& ARect, qreal AThumbStart, qreal AThumbLength) {
  Draw::VGradient(APainter, ARect, QColor(0xE9, 0xED, 0xF2), QColor(0xF5, 0xF7, 0xFA));
  Draw::HLine(APainter, ARect.left(), ARect.right(), ARect.top(), QColor(0xD5, 0xDC, 0xE5));
  const qreal h = ARect.height();
  ScrollButton(APainter, QRectF(ARect.left(), ARect.top(), h, h), Direction::Left);
  ScrollButton(APainter, QRectF(ARect.right() - h, ARect.top(), h, h), Direction::Right);
  // As in the vertical bar, the start is measured from the inner edge of the first button, whose
  // side equals the bar's height.
  Thumb(APainter, QRectF(ARect.left() + h + AThumbStart, ARect.top(), AThumbLength, h), false);
}

qreal Chrome::TabWidth(const Tab& ATab) {
  // The extra 40 is 11 before the icon, 20 for icon and gap and 9 after the text; without an icon
  // it is 11 on each side. The regular weight is measured for the active tab too, although its
  // caption is bold, so tab positions do not depend on which one is active. Rounding keeps the
  // edges on whole pixels.
  return qRound(Draw::TextWidth(ATab.Caption, UiFont()) + (ATab.Icon ? 40 : 22));
}

void Chrome::Tabs(QPainter& APainter, const QRectF& ARect, const std::vector<Tab>& ATabs, int AActive) {
  const qreal baseline = ARect.bottom() - 1;
  // Drawn before the tabs, so that the active one can cover its part of the line and appear joined
  // to the page below.
  Draw::HLine(APainter, ARect.left(), ARect.right(), baseline, Theme::PanelBorder);
  qreal x = ARect.left() + 4;
  for (int i = 0; i < static_cast<int>(ATabs.size()); ++i) {
    const Tab& tab = ATabs[i];
    const qreal width = TabWidth(tab);
    // An AActive outside the list, such as -1, leaves all tabs inactive.
    const bool active = i == AActive;
    // With a top of 0 and a height of 25 the baseline is 24: the active tab spans 0 to 25 and
    // covers the line, the others span 3 to 24 and stop above it.
    const QRectF face(x, ARect.top() + (active ? 0 : 3), width,
                      baseline - ARect.top() - (active ? 0 : 3) + (active ? 1 : 0));
    APainter.save();
    QPainterPath shape;
    // The path is left open at the bottom: the fill closes it, but the pen draws no edge there.
    shape.moveTo(face.left() + 0.5, face.bottom());
    shape.lineTo(face.left() + 0.5, face.top() + 3);
    shape.quadTo(face.left() + 0.5, face.top() + 0.5, face.left() + 3.5, face.top() + 0.5);
    shape.lineTo(face.right() - 3.5, face.top() + 0.5);
    shape.quadTo(face.right() - 0.5, face.top() + 0.5, face.right() - 0.5, face.top() + 3);
    shape.lineTo(face.right() - 0.5, face.bottom());
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, active ? Qt::white : QColor(0xF2, 0xF6, 0xFB));
    fill.setColorAt(1, active ? Qt::white : QColor(0xD9, 0xE3, 0xEF));
    APainter.setPen(QPen(Theme::PanelBorder, 1));
    APainter.setBrush(fill);
    APainter.drawPath(shape);
    APainter.restore();
    if (active) {
      Draw::HLine(APainter, face.left() + 2, face.right() - 2, face.top() + 1, QColor(0xF0, 0xA8, 0x30));
      Draw::HLine(APainter, face.left() + 1, face.right() - 1, face.top() + 2, QColor(0xF7, 0xC8, 0x6A));
    }
    qreal textLeft = face.left() + 11;
    if (tab.Icon) {
      tab.Icon(APainter, QRectF(textLeft, face.center().y() - 8 + (active ? 0 : 1), 16, 16));
      textLeft += 20;
    }
    // The active tab's extra bottom row is left out, so its caption is centred on the part above
    // the baseline.
    Draw::Text(APainter, QRectF(textLeft, face.top(), width, face.height() - (active ? 1 : 0)),
               Qt::AlignLeft | Qt::AlignVCenter, tab.Caption, FontBook::Ui(kUiText, active),
               active ? Theme::Text : QColor(0x3C, 0x4A, 0x5C));
    x += width + 2;
  }
}

void Chrome::Toolbar(QPainter& APainter, const QRectF& ARect) {
  Draw::VGradient(APainter, ARect, Theme::ToolbarTop, Theme::ToolbarBottom);
  Draw::HLine(APainter, ARect.left(), ARect.right(), ARect.bottom() - 1, Theme::PanelBorder);
}

void Chrome::ToolbarSeparator(QPainter& APainter, qreal AX, qreal ATop, qreal ABottom) {
  // A dark line with a white one to its right reads as a groove; together they take two units from
  // AX.
  Draw::VLine(APainter, AX, ATop, ABottom, QColor(0xB5, 0xC4, 0xD6));
  Draw::VLine(APainter, AX + 1, ATop, ABottom, Qt::white);
}

void Chrome::StatusBar(QPainter& APainter, const QRectF& ARect, const std::vector<StatusField>& AFields) {
  Draw::VGradient(APainter, ARect, QColor(0xE8, 0xEE, 0xF6), QColor(0xD6, 0xE0, 0xEC));
  Draw::HLine(APainter, ARect.left(), ARect.right(), ARect.top(), Theme::PanelBorder);
  Draw::HLine(APainter, ARect.left(), ARect.right(), ARect.top() + 1, QColor(255, 255, 255, 160));
  qreal fixed = 0;
  for (const StatusField& field : AFields) fixed += field.Width;
  qreal x = ARect.left();
  for (std::size_t i = 0; i < AFields.size(); ++i) {
    // A field of width 0 takes what the fixed ones leave: on a bar 600 wide, widths 0, 120 and 80
    // give it 400. Only one such field fits, since each would get the whole remainder.
    const qreal width = AFields[i].Width > 0 ? AFields[i].Width : ARect.width() - fixed;
    Draw::Text(APainter, QRectF(x + 8, ARect.top() + 1, width - 12, ARect.height() - 1),
               Qt::AlignLeft | Qt::AlignVCenter, AFields[i].Text, UiFont(), QColor(0x2E, 0x3A, 0x4A));
    x += width;
    // The groove covers the last unit of one field and the first of the next; none follows the
    // last field.
    if (i + 1 < AFields.size()) ToolbarSeparator(APainter, x - 1, ARect.top() + 4, ARect.bottom() - 3);
  }
}
