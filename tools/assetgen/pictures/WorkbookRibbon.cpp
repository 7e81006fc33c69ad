// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "WorkbookRibbon.h"

#include <QPainterPath>

#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "SmallIcons.h"

namespace {

// Draws a spreadsheet ribbon as a still picture: nothing here keeps state or reacts to input.
// Paint lays down the background and then works from left to right with a running x. Each group
// places its contents at fixed offsets from x, Group adds the caption and separator, and x moves
// on by the group's width plus 6. Positions are worked out by hand and nothing wraps or shrinks,
// so widening one group pushes the later ones right. As laid out, the last group ends 1036 from
// the area's left edge.
const QColor kText(0x26, 0x2B, 0x33);
const QColor kSeparator(0xD4, 0xD8, 0xDE);
const QColor kLabel(0x5E, 0x66, 0x70);

// Used both to draw captions and to measure them in DropCaption; a different font in either place
// would put the arrow at the wrong distance from the text.
QFont Caption() { return FontBook::Ui(12); }

// Caption followed by a small drop-down mark.
void DropCaption(QPainter& APainter, const QRectF& ARect, int AFlags, const QString& AText) {
  Draw::Text(APainter, ARect, AFlags, AText, Caption(), kText);
  const qreal width = Draw::TextWidth(AText, Caption());
  // Finds where the text ends, not where the rectangle ends. Centred text ends half its width past
  // the middle, other text its full width past the left edge: from 100 with a width of 48 that is
  // 148, and the arrow's point goes to 155.
  const qreal left = (AFlags & Qt::AlignHCenter) ? ARect.center().x() + width / 2 : ARect.left() + width;
  Chrome::Arrow(APainter, QPointF(left + 7, ARect.center().y() + 1), 6, Chrome::Direction::Down,
                QColor(0x5E, 0x66, 0x70));
}

// A group: contents drawn by the caller, caption at the bottom, separator at the right.
void Group(QPainter& APainter, const QRectF& AArea, qreal ALeft, qreal AWidth, const QString& ACaption) {
  // The caption takes a band that starts 19 above the area's bottom, so a group's contents have to
  // end above it.
  Draw::Text(APainter, QRectF(ALeft, AArea.bottom() - 19, AWidth, 16), Qt::AlignCenter, ACaption, FontBook::Ui(11),
             kLabel);
  Draw::VLine(APainter, ALeft + AWidth, AArea.top() + 4, AArea.bottom() - 4, kSeparator);
}

// The 16-high icon sits 2 down in a 20-high row, level with the caption's middle. The caption's
// width of 120 is only drawing room and is not checked against the group, so long texts need a
// wide enough group. The icon is a plain function pointer, which a lambda with captures cannot
// stand in for.
void SmallButton(QPainter& APainter, qreal AX, qreal AY, void (*AIcon)(QPainter&, const QRectF&), const QString& AText,
                 bool ADropDown = false) {
  AIcon(APainter, QRectF(AX, AY + 2, 16, 16));
  const QRectF caption(AX + 20, AY, 120, 20);
  if (ADropDown)
    DropCaption(APainter, caption, Qt::AlignLeft | Qt::AlignVCenter, AText);
  else
    Draw::Text(APainter, caption, Qt::AlignLeft | Qt::AlignVCenter, AText, Caption(), kText);
}

void LetterButton(QPainter& APainter, qreal AX, qreal AY, const QString& ALetter, bool ABold, bool AItalic,
                  bool AUnderline) {
  QFont font = FontBook::Latin(13, ABold);
  font.setItalic(AItalic);
  font.setUnderline(AUnderline);
  // The box is 22 wide, the same as the step between the letter buttons in Paint.
  Draw::Text(APainter, QRectF(AX, AY, 22, 20), Qt::AlignCenter, ALetter, font, kText);
}

void AlignIcon(QPainter& APainter, qreal AX, qreal AY, int AKind) {
  // Four lines, aligned left / centre / right, or stacked top / middle / bottom.
  const QColor ink(0x4A, 0x52, 0x5E);
  for (int i = 0; i < 4; ++i) {
    // Lines alternate between 14 and 9 wide, and only the short ones show the alignment: they
    // start 0, 2.5 or 5 further right for kinds 0, 1 and 2.
    const qreal width = i % 2 ? 9 : 14;
    qreal left = AX + 3;
    if (AKind == 1) left = AX + 3 + (14 - width) / 2;
    if (AKind == 2) left = AX + 3 + 14 - width;
    APainter.fillRect(QRectF(left, AY + 5 + i * 3, width, 1.4), ink);
  }
}

void BigButton(QPainter& APainter, qreal ALeft, qreal ATop, qreal AWidth, void (*AIcon)(QPainter&, const QRectF&),
               const QString& ALine1, const QString& ALine2) {
  // Half the icon's 32 is taken off the button's middle; in a 48-wide button the icon spans 8 to
  // 40.
  AIcon(APainter, QRectF(ALeft + AWidth / 2 - 16, ATop + 2, 32, 32));
  Draw::Text(APainter, QRectF(ALeft, ATop + 36, AWidth, 16), Qt::AlignCenter, ALine1, Caption(), kText);
  // The place of the second line is never left blank: without a text it holds a drop-down arrow.
  // With one, the text ends at ATop + 67, and as Paint starts 5 below the area's top, the area
  // must be at least 91 high to keep it clear of the group captions.
  if (!ALine2.isEmpty())
    Draw::Text(APainter, QRectF(ALeft, ATop + 51, AWidth, 16), Qt::AlignCenter, ALine2, Caption(), kText);
  else
    Chrome::Arrow(APainter, QPointF(ALeft + AWidth / 2, ATop + 58), 6, Chrome::Direction::Down,
                  QColor(0x5E, 0x66, 0x70));
}

void ColourBar(QPainter& APainter, qreal AX, qreal AY, const QColor& AColor) {
  APainter.fillRect(QRectF(AX + 3, AY + 15, 14, 3), AColor);
}

}  // namespace

void WorkbookRibbon::Paint(QPainter& APainter, const QRectF& AArea) {
  Draw::VGradient(APainter, AArea, QColor(0xFA, 0xFB, 0xFC), QColor(0xF1, 0xF3, 0xF5));
  Draw::HLine(APainter, AArea.left(), AArea.right(), AArea.bottom() - 1, QColor(0xC6, 0xCB, 0xD2));
  const qreal top = AArea.top() + 5;
  // Left edge of the current group; every group but the last moves it on when done.
  qreal x = AArea.left() + 4;

  // Clipboard.
  BigButton(APainter, x, top, 48, SmallIcons::Paste, QStringLiteral("粘贴"), QString());
  // Starts 4 to the right of the 48-wide paste button. The two rows are 22 apart, which leaves 2
  // between 20-high buttons.
  SmallButton(APainter, x + 52, top + 2, SmallIcons::Copy, QStringLiteral("复制"));
  SmallButton(APainter, x + 52, top + 24, SmallIcons::Paste, QStringLiteral("格式刷"));
  Group(APainter, AArea, x, 118, QStringLiteral("剪贴板"));
  // 118 for the group plus a gap of 6. A new group width has to be changed here as well as in the
  // call above.
  x += 124;

  // Font.
  Chrome::Combo(APainter, QRectF(x + 4, top + 3, 112, 21), QStringLiteral("宋体"));
  Chrome::Combo(APainter, QRectF(x + 120, top + 3, 44, 21), QStringLiteral("11"));
  Draw::Text(APainter, QRectF(x + 166, top + 3, 20, 21), Qt::AlignCenter, QStringLiteral("A"), FontBook::Latin(14),
             kText);
  Draw::Text(APainter, QRectF(x + 184, top + 5, 18, 21), Qt::AlignCenter, QStringLiteral("A"), FontBook::Latin(10),
             kText);
  LetterButton(APainter, x + 4, top + 30, QStringLiteral("B"), true, false, false);
  LetterButton(APainter, x + 26, top + 30, QStringLiteral("I"), false, true, false);
  LetterButton(APainter, x + 48, top + 30, QStringLiteral("U"), false, false, true);
  Draw::VLine(APainter, x + 74, top + 32, top + 48, kSeparator);
  // Borders, fill colour, font colour.
  Draw::Frame(APainter, QRectF(x + 82, top + 33, 14, 14), QColor(0x4A, 0x52, 0x5E));
  // The cross lines meet at the middle of the 14-wide frame: x + 82 + 7 and top + 33 + 7.
  Draw::VLine(APainter, x + 89, top + 34, top + 46, QColor(0xA0, 0xA6, 0xAE));
  Draw::HLine(APainter, x + 83, x + 95, top + 40, QColor(0xA0, 0xA6, 0xAE));
  SmallIcons::Paste(APainter, QRectF(x + 106, top + 31, 14, 14));
  // ColourBar adds 3 itself, so x + 103 puts the bar exactly under the icon at x + 106.
  ColourBar(APainter, x + 103, top + 30, QColor(0xFF, 0xE0, 0x40));
  Draw::Text(APainter, QRectF(x + 130, top + 28, 20, 20), Qt::AlignCenter, QStringLiteral("A"),
             FontBook::Latin(13, true), kText);
  // The bar spans x + 133 to x + 147, centred under the letter's 20-wide box.
  ColourBar(APainter, x + 130, top + 30, QColor(0xD0, 0x20, 0x20));
  Group(APainter, AArea, x, 208, QStringLiteral("字体"));
  x += 214;

  // Alignment.
  for (int i = 0; i < 3; ++i) AlignIcon(APainter, x + 6 + 22 * i, top + 2, i);
  // The second row repeats the three kinds 26 lower, at the same horizontal places.
  for (int i = 0; i < 3; ++i) AlignIcon(APainter, x + 6 + 22 * i, top + 28, i);
  Draw::VLine(APainter, x + 76, top + 4, top + 48, kSeparator);
  Draw::Text(APainter, QRectF(x + 84, top + 2, 80, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("自动换行"),
             Caption(), kText);
  DropCaption(APainter, QRectF(x + 84, top + 28, 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("合并后居中"));
  Group(APainter, AArea, x, 168, QStringLiteral("对齐方式"));
  x += 174;

  // Number.
  Chrome::Combo(APainter, QRectF(x + 6, top + 3, 100, 21), QStringLiteral("常规"));
  const QFont numberFont = FontBook::Latin(12);
  Draw::Text(APainter, QRectF(x + 6, top + 30, 24, 20), Qt::AlignCenter, QStringLiteral("%"), numberFont, kText);
  Draw::Text(APainter, QRectF(x + 30, top + 30, 20, 20), Qt::AlignCenter, QStringLiteral(","), numberFont, kText);
  Draw::Text(APainter, QRectF(x + 52, top + 30, 28, 20), Qt::AlignCenter, QStringLiteral(".0"), FontBook::Latin(10),
             kText);
  Draw::Text(APainter, QRectF(x + 78, top + 30, 30, 20), Qt::AlignCenter, QStringLiteral(".00"), FontBook::Latin(10),
             kText);
  Group(APainter, AArea, x, 112, QStringLiteral("数字"));
  x += 118;

  // Styles.
  BigButton(APainter, x + 2, top, 58, SmallIcons::Chart, QStringLiteral("条件格式"), QString());
  BigButton(APainter, x + 62, top, 62, SmallIcons::Sheet, QStringLiteral("套用"), QStringLiteral("表格格式"));
  BigButton(APainter, x + 126, top, 62, SmallIcons::Filter, QStringLiteral("单元格"), QStringLiteral("样式"));
  Group(APainter, AArea, x, 192, QStringLiteral("样式"));
  x += 198;

  // Cells.
  SmallButton(APainter, x + 6, top + 0, SmallIcons::Sheet, QStringLiteral("插入"), true);
  SmallButton(APainter, x + 6, top + 22, SmallIcons::Copy, QStringLiteral("删除"), true);
  // The third row ends at top + 64, a little above the lowest point of a two-line big button.
  SmallButton(APainter, x + 6, top + 44, SmallIcons::Save, QStringLiteral("格式"), true);
  Group(APainter, AArea, x, 82, QStringLiteral("单元格"));
  x += 88;

  // Editing.
  SmallButton(APainter, x + 6, top + 0, SmallIcons::Sum, QStringLiteral("自动求和"), true);
  SmallButton(APainter, x + 6, top + 22, SmallIcons::Sort, QStringLiteral("排序和筛选"), true);
  SmallButton(APainter, x + 6, top + 44, SmallIcons::Magnifier, QStringLiteral("查找和选择"), true);
  // Repeats Group's caption placement by hand because the last group has no separator to its
  // right. A change to the caption's position, font or colour in Group has to be made here too.
  Draw::Text(APainter, QRectF(x, AArea.bottom() - 19, 116, 16), Qt::AlignCenter, QStringLiteral("编辑"),
             FontBook::Ui(11), kLabel);
}
