// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The import window before import (a sheet with the column rules explained) and after import
// (the roster as the product read it).
#include <QtMath>
#include <algorithm>

#include "Callout.h"
#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "GridView.h"
#include "NewTaskFrame.h"
#include "Pictures.h"
#include "SheetGrid.h"
#include "Theme.h"

namespace {

// Builds the two import pictures around the same frame: each painter calls NewTaskFrame::Paint
// first and fills the rectangle it returns. The first shows six students as sheet cells and
// explains groups of columns with bubbles, using the style made here; the second shows the roster
// in a GridView with a line of totals below. AddNewTaskWindows only registers the painters, which
// read the demo data when a recipe is run.
SheetGrid::Style PreviewStyle() {
  SheetGrid::Style style;
  style.HeaderTop = Theme::HeaderTop;
  style.HeaderBottom = Theme::HeaderBottom;
  style.HeaderLine = Theme::HeaderLine;
  style.HeaderText = Theme::DimText;
  style.ActiveHeader = QColor(0xF9, 0xD9, 0x8C);
  style.ActiveHeaderText = Theme::Text;
  style.ActiveFrame = Theme::Accent;
  style.CellLine = QColor(0xE0, 0xE5, 0xEB);
  style.Border = QColor(0xB4, 0xBE, 0xCA);
  style.HeaderFont = FontBook::Ui(11);
  style.CellFont = FontBook::Ui(12);
  style.HeaderHeight = 19;
  style.RowHeaderWidth = 26;
  style.RowHeight = 20;
  return style;
}

// One explained group of columns, both ends included. The colour is shared by the frame round the
// columns and the bubble below; the bubble's left edge and width are in picture pixels.
struct Rule {
  int FirstColumn, LastColumn;
  QColor Color;
  QString Text;
  qreal BubbleLeft, BubbleWidth;
};

void PaintBeforeImport(QPainter& APainter, const DemoData& AData) {
  const QRectF area =
      NewTaskFrame::Paint(APainter, 425, QStringLiteral("名单第一行须为列名；点右上角“导入名单”读入学生。"));
  const QStringList headers = {QStringLiteral("姓名"),  QStringLiteral("预分班级"), QStringLiteral("M总分"),
                               QStringLiteral("M语文"), QStringLiteral("M数学"),    QStringLiteral("M英语"),
                               QStringLiteral("K性别"), QStringLiteral("K住校"),    QStringLiteral("毕业学校"),
                               QStringLiteral("学号"),  QStringLiteral("身份证号")};
  // The identity number column takes what is left, so that the sheet ends at the frame.
  std::vector<qreal> widths = {50, 58, 50, 50, 50, 50, 44, 44, 62, 56};
  qreal used = PreviewStyle().RowHeaderWidth;
  for (qreal width : widths) used += width;
  // The fixed columns take 514 px and the row header 26, so of 670 px this column gets 130.
  // Widening the others shrinks it.
  widths.push_back(area.width() - used);
  SheetGrid sheet(area, PreviewStyle(), widths);
  // The column names fill sheet row 0, so students start at row 1 and row r shows student r - 1.
  for (int c = 0; c < headers.size(); ++c)
    sheet.SetCell(0, c, {headers[c], Qt::AlignHCenter, false, QColor(0xF3, 0xF6, 0xFA)});
  // The roster must hold at least this many students, as they are read by index without a check.
  // More rows would also push the bubbles down.
  constexpr int kDataRows = 6;
  for (int r = 1; r <= kDataRows; ++r) {
    const Student& s = AData.Students().Students().at(r - 1);
    // The order has to match the headers above, the column numbers tested below and the ranges in
    // the rules. A preset class of 0 means none and leaves the cell empty.
    const QStringList values = {s.Name,
                                s.PresetClass ? QStringLiteral("%1班").arg(s.PresetClass) : QString(),
                                QString::number(s.Total()),
                                QString::number(s.Chinese),
                                QString::number(s.Math),
                                QString::number(s.English),
                                s.Gender(),
                                s.Boarder ? QStringLiteral("是") : QStringLiteral("否"),
                                s.School,
                                s.Number,
                                s.IdCard};
    for (int c = 0; c < values.size(); ++c) {
      // Scores, columns 2 to 5, are aligned right so that their digits line up.
      const bool number = c >= 2 && c <= 5;
      const bool centred = c == 1 || c == 6 || c == 7;
      sheet.SetCell(r, c, {values[c], number ? Qt::AlignRight : centred ? Qt::AlignHCenter : Qt::AlignLeft});
    }
  }
  sheet.SetActiveCell(0, 0);
  sheet.Paint(APainter);

  // The ranges cover the eleven columns once each, and the bubbles stand side by side with 6 px
  // between them: the first ends at 118, the second starts at 124.
  const std::vector<Rule> rules = {
      {0, 0, QColor(0xD6, 0x3A, 0x2E), QStringLiteral("姓名列必须有，\n且姓名不能为空"), 10, 108},
      {1, 1, QColor(0x8E, 0x4C, 0xC4), QStringLiteral("填了预分班级的学生\n直接分到该班"), 124, 124},
      {2, 5, QColor(0x24, 0x6E, 0xC8), QStringLiteral("M开头的列为成绩列\n(如M语文)，参与均衡，\n至少要有一列"), 254,
       148},
      {6, 7, QColor(0x2C, 0x98, 0x3C), QStringLiteral("K开头的列为类别列\n(如K性别)，\n在各班均匀分布"), 408, 126},
      {8, 10, QColor(0x7A, 0x84, 0x90), QStringLiteral("其余的列只作为\n备注信息带入，\n不参与分班"), 540, 136},
  };

  const qreal bubbleTop = sheet.CellRect(kDataRows, 0).bottom() + 22;
  qreal bubbleHeight = 0;
  // A first pass finds the tallest bubble, so that every bubble can be drawn at that height.
  for (const Rule& rule : rules) bubbleHeight = std::max(bubbleHeight, Callout::Height(rule.BubbleWidth, rule.Text));
  for (const Rule& rule : rules) {
    const QRectF first = sheet.CellRect(0, rule.FirstColumn);
    const QRectF last = sheet.CellRect(kDataRows, rule.LastColumn);
    // Starts 1 px inside the left edge and ends 2 px before the right one, so frames of
    // neighbouring groups do not touch.
    const QRectF frame(first.left() + 1, first.top() + 1, last.right() - first.left() - 3,
                       last.bottom() - first.top() - 3);
    Callout::Highlight(APainter, frame, rule.Color);
    const QRectF body(rule.BubbleLeft, bubbleTop, rule.BubbleWidth, qCeil(bubbleHeight));
    // Keeps the tail 16 px away from the bubble's corners while its tip still points at the middle
    // of the columns. For a bubble from 408 to 534 the limits are 424 and 518, so a middle at 386
    // gives 424. A bubble narrower than 32 px would turn the limits round.
    const qreal tailX = qBound(body.left() + 16, frame.center().x(), body.right() - 16);
    Callout::Bubble(APainter, body, QPointF(frame.center().x(), frame.bottom() + 1), tailX, rule.Text, rule.Color);
  }
}

// Fills the grid from the start of the roster, marks the cells the hint speaks of, and writes the
// totals underneath.
void PaintAfterImport(QPainter& APainter, const DemoData& AData) {
  const Roster& roster = AData.Students();
  const QRectF area = NewTaskFrame::Paint(APainter, 426, QStringLiteral("黄色为同音姓名，将分到不同班。"));
  // Keeps 22 px below the grid for the line of totals.
  const QRectF gridArea(area.left(), area.top(), area.width(), area.height() - 22);
  GridView grid(gridArea, {{QStringLiteral("序号"), 44},
                           {QStringLiteral("姓名"), 84},
                           {QStringLiteral("拼音"), 118},
                           {QStringLiteral("性别"), 52, Qt::AlignHCenter},
                           {QStringLiteral("语文"), 72, Qt::AlignRight},
                           {QStringLiteral("数学"), 72, Qt::AlignRight},
                           {QStringLiteral("英语"), 72, Qt::AlignRight},
                           {QStringLiteral("预分班级"), 0, Qt::AlignHCenter}});
  grid.SetRowHeaderColumn(true);
  grid.SetRowHeight(20);
  // The total is the whole roster, though only the rows that show are added below; the scroll bar
  // appears once it exceeds the rows that fit.
  grid.SetScrollRange(static_cast<int>(roster.Students().size()), 0);
  std::vector<int> sameSounding;
  // Flattens the pairs into one list. Its entries are compared with Student::Row further down, not
  // with the loop index.
  for (const auto& [a, b] : roster.SameSoundingPairs()) sameSounding.insert(sameSounding.end(), {a, b});
  // One row more than fits whole: 11 fit, and the twelfth is cut off at the grid's lower edge, as
  // in a scrolled list. The row height has to be set before this, and the roster must have that
  // many students.
  const int rows = grid.VisibleRows() + 1;
  for (int i = 0; i < rows; ++i) {
    const Student& s = roster.Students().at(i);
    grid.AddRow({QString::number(s.Row), s.Name, s.Pinyin, s.Gender(), QString::number(s.Chinese),
                 QString::number(s.Math), QString::number(s.English),
                 s.PresetClass ? QStringLiteral("%1班").arg(s.PresetClass) : QString()});
    if (std::find(sameSounding.begin(), sameSounding.end(), s.Row) != sameSounding.end()) {
      // Columns 1 and 2 are the name and its pinyin.
      grid.MarkCell(i, 1, Theme::Marker);
      grid.MarkCell(i, 2, Theme::Marker);
    }
    if (s.PresetClass) grid.MarkCell(i, 7, QColor(0xE2, 0xF0, 0xDA));
  }
  grid.Paint(APainter);

  // The students, boys, girls, preset count and pairs are filled in from the roster, but the
  // column counts 4, 2 and 3 are fixed text and need changing by hand.
  const QString summary =
      QStringLiteral(
          "共读入 %1 名学生（男 %2，女 %3）；成绩列 4 列，类别列 2 列，备注列 3 列；预分班 %4 人，同音姓名 %5 组")
          .arg(roster.Students().size())
          .arg(roster.Boys())
          .arg(roster.Girls())
          .arg(roster.PresetCount())
          .arg(roster.SameSoundingPairs().size());
  Draw::Text(APainter, QRectF(area.left() + 2, gridArea.bottom() + 2, area.width(), 20),
             Qt::AlignLeft | Qt::AlignVCenter, summary, FontBook::Ui(12), Theme::Text);
}

}  // namespace

// The lambdas hold AData by reference, so it must outlive the list. The heights 425 and 426 are
// repeated in the painters' calls to NewTaskFrame::Paint; change both places together.
void AddNewTaskWindows(PictureList& AList, const DemoData& AData) {
  AList.push_back({QStringLiteral("newtask_before_import.png"), QSize(NewTaskFrame::kWidth, 425), false, true,
                   [&AData](QPainter& APainter) { PaintBeforeImport(APainter, AData); }});
  AList.push_back({QStringLiteral("newtask_after_import.png"), QSize(NewTaskFrame::kWidth, 426), false, true,
                   [&AData](QPainter& APainter) { PaintAfterImport(APainter, AData); }});
}
