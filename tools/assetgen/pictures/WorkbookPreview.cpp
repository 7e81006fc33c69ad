// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The exported workbook in a spreadsheet program: the sheet of class 1, best total first, with
// the class figures beside it. The preview draws its note and "关闭" button over the lower middle
// (x 129..940, y 541..623), which therefore shows nothing but ordinary cells.
#include "FontBook.h"
#include "Pictures.h"
#include "SheetGrid.h"
#include "WorkbookWindow.h"

namespace {

// Paints a spreadsheet window with one class's student list on the left and that class's figures
// on the right, and registers it as a picture. The window is painted first because it returns the
// area in which the grid is laid out; the cells, borders and active cell are then set on the grid,
// and its Paint comes last. Rows and columns count from 0 in the code, while the name box uses
// spreadsheet notation.
const QStringList& ClassNames() {
  static const QStringList names = {QStringLiteral("一班"), QStringLiteral("二班"), QStringLiteral("三班"),
                                    QStringLiteral("四班"), QStringLiteral("五班"), QStringLiteral("六班")};
  return names;
}

// None of these colours come from Theme, so a change to the product's palette leaves this sheet as
// it is.
SheetGrid::Style WorkbookStyle() {
  SheetGrid::Style style;
  style.HeaderTop = QColor(0xF6, 0xF7, 0xF9);
  style.HeaderBottom = QColor(0xEC, 0xEE, 0xF1);
  style.HeaderLine = QColor(0xC8, 0xCD, 0xD3);
  style.HeaderText = QColor(0x44, 0x4C, 0x56);
  style.ActiveHeader = QColor(0xD2, 0xE9, 0xE6);
  style.ActiveHeaderText = QColor(0x1D, 0x5E, 0x58);
  style.ActiveFrame = QColor(0x1D, 0x7A, 0x72);
  style.CellLine = QColor(0xE1, 0xE4, 0xE8);
  style.Border = QColor(0x5A, 0x5F, 0x66);
  style.HeaderFont = FontBook::Ui(12);
  style.CellFont = FontBook::Song(13);
  style.HeaderHeight = 20;
  style.RowHeaderWidth = 34;
  style.RowHeight = 20;
  style.DefaultColumnWidth = 68;
  return style;
}

void PaintWorkbook(QPainter& APainter, const DemoData& AData) {
  // The class number counts from 1 but Classes() from 0, so 1 here, front() below and ActiveSheet
  // 0 all mean the same class and must change together.
  const auto students = AData.ClassList(1);
  const auto& row = AData.Statistics().Classes().front();
  WorkbookWindow::Content content;
  content.Title = QStringLiteral("2014级新生分班结果.xls  -  表格");
  // B3 is row 2, column 1 in grid terms: the first student's name. The formula text and
  // SetActiveCell below point at the same cell, and the list must not be empty.
  content.NameBox = QStringLiteral("B3");
  content.Formula = students.front()->Name;
  content.SheetNames = ClassNames();
  // Appended to the content's own list; the shared one is const and keeps its six names.
  content.SheetNames << QStringLiteral("分班评估");
  content.ActiveSheet = 0;
  content.Status = QStringLiteral("就绪");
  const QRectF area = WorkbookWindow::Paint(APainter, content);

  // Columns 0 to 6 hold the student list, the narrow column 7 stays empty as a gap, and 8 and 9
  // hold the labels and values of the class figures.
  SheetGrid sheet(area, WorkbookStyle(), {44, 76, 58, 58, 58, 62, 46, 24, 86, 70});
  using Cell = SheetGrid::Cell;
  const QColor headerFill(0xDD, 0xEE, 0xEC);
  sheet.SetRowHeight(0, 30);
  sheet.SetCell(0, 0,
                Cell{QStringLiteral("2014级新生分班结果——一班（%1人）").arg(students.size()), Qt::AlignHCenter, false,
                     QColor(), QColor(), 7, FontBook::Hei(17)});
  const QStringList headers = {QStringLiteral("序号"), QStringLiteral("姓名"), QStringLiteral("语文"),
                               QStringLiteral("数学"), QStringLiteral("英语"), QStringLiteral("总分"),
                               QStringLiteral("性别")};
  for (int c = 0; c < headers.size(); ++c) sheet.SetCell(1, c, Cell{headers[c], Qt::AlignHCenter, true, headerFill});
  for (std::size_t i = 0; i < students.size(); ++i) {
    const Student& s = *students[i];
    // Row 0 is the title and row 1 the headings, so student i lands in row i + 2 while the printed
    // number is i + 1.
    const int r = static_cast<int>(i) + 2;
    sheet.SetCell(r, 0, Cell{QString::number(i + 1), Qt::AlignHCenter});
    sheet.SetCell(r, 1, Cell{s.Name, Qt::AlignLeft});
    sheet.SetCell(r, 2, Cell{QString::number(s.Chinese), Qt::AlignRight});
    sheet.SetCell(r, 3, Cell{QString::number(s.Math), Qt::AlignRight});
    sheet.SetCell(r, 4, Cell{QString::number(s.English), Qt::AlignRight});
    sheet.SetCell(r, 5, Cell{QString::number(s.Total()), Qt::AlignRight});
    sheet.SetCell(r, 6, Cell{s.Gender(), Qt::AlignHCenter});
  }
  // The last student sits in row size + 1: with 50 students the frame runs from the headings in
  // row 1 to row 51. The title stays outside it.
  sheet.SetBorders(1, 0, static_cast<int>(students.size()) + 1, 6);

  // Class figures beside the list.
  const QStringList labels = {QStringLiteral("人数"),     QStringLiteral("男生"),     QStringLiteral("女生"),
                              QStringLiteral("语文均分"), QStringLiteral("数学均分"), QStringLiteral("英语均分"),
                              QStringLiteral("总分均分"), QStringLiteral("住校生")};
  // Paired with the labels by index, so both lists need the same length and order.
  const QStringList values = {QString::number(row.Size),          QString::number(row.Boys),
                              QString::number(row.Girls),         QString::number(row.Chinese, 'f', 2),
                              QString::number(row.Math, 'f', 2),  QString::number(row.English, 'f', 2),
                              QString::number(row.Total, 'f', 2), QString::number(row.Boarders)};
  sheet.SetCell(1, 8, Cell{QStringLiteral("本班统计"), Qt::AlignHCenter, true, headerFill, QColor(), 2});
  for (int i = 0; i < labels.size(); ++i) {
    sheet.SetCell(i + 2, 8, Cell{labels[i], Qt::AlignLeft});
    sheet.SetCell(i + 2, 9, Cell{values[i], Qt::AlignRight});
  }
  // Eight figures fill rows 2 to 9, hence labels.size() + 1 as the last row.
  sheet.SetBorders(1, 8, labels.size() + 1, 9);
  sheet.SetActiveCell(2, 1);
  sheet.Paint(APainter);
}

}  // namespace

void AddWorkbookPreview(PictureList& AList, const DemoData& AData) {
  // The lambda holds a reference to AData and paints only when called, so the data must outlive
  // the list's use.
  AList.push_back({QStringLiteral("preview_workbook.png"), QSize(WorkbookWindow::kWidth, WorkbookWindow::kHeight),
                   false, true, [&AData](QPainter& APainter) { PaintWorkbook(APainter, AData); }});
}
