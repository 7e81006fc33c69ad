// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The product's data view after import (all students) and after placement (class statistics).
#include "DataViewFrame.h"
#include "GridView.h"
#include "Pictures.h"
#include "StatisticsPage.h"
#include "Theme.h"

namespace {

// Class 0 means no class and gives an empty cell; 3 gives "3班".
QString ClassName(int AClass) { return AClass ? QStringLiteral("%1班").arg(AClass) : QString(); }

// The status text is built from the roster, the frame is painted with it, and the grid then fills
// the rectangle the frame returns.
void PaintDataAfterImport(QPainter& APainter, const DemoData& AData) {
  const Roster& roster = AData.Students();
  const QString status = QStringLiteral("已导入 %1 名学生：男 %2 人，女 %3 人；预分班 %4 人；同音姓名 %5 组")
                             .arg(roster.Students().size())
                             .arg(roster.Boys())
                             .arg(roster.Girls())
                             .arg(roster.PresetCount())
                             .arg(roster.SameSoundingPairs().size());
  const QRectF content = DataViewFrame::Paint(APainter, AData, DataViewFrame::Page::AllStudents, false, status);
  // The fixed widths add up to 756. With the scroll bar shown, 899 of the 918 px are left inside
  // the border, so the last column, of width 0, gets 143.
  GridView grid(content, {{QStringLiteral("序号"), 50},
                          {QStringLiteral("姓名"), 110},
                          {QStringLiteral("性别"), 66, Qt::AlignHCenter},
                          {QStringLiteral("总分"), 100, Qt::AlignRight},
                          {QStringLiteral("语文"), 100, Qt::AlignRight},
                          {QStringLiteral("数学"), 100, Qt::AlignRight},
                          {QStringLiteral("英语"), 100, Qt::AlignRight},
                          {QStringLiteral("预分班级"), 130, Qt::AlignHCenter},
                          {QStringLiteral("录取班级"), 0, Qt::AlignHCenter}});
  grid.SetRowHeaderColumn(true);
  grid.SetScrollRange(static_cast<int>(roster.Students().size()), 0);
  // The 409-px area fits (409 - 2 - 24) / 22 = 17 whole rows, so 18 are added. The roster must
  // hold at least that many students, because the loop doesn't check its size.
  const int rows = grid.VisibleRows() + 1;  // the last one is cut by the frame, as on screen
  for (int i = 0; i < rows; ++i) {
    const Student& s = roster.Students().at(i);
    grid.AddRow({QString::number(s.Row), s.Name, s.Gender(), QString::number(s.Total()), QString::number(s.Chinese),
                 QString::number(s.Math), QString::number(s.English), ClassName(s.PresetClass), QString()});
    // Column 7 is the preset class in the list above; the index must follow if columns are
    // inserted before it.
    if (s.PresetClass) grid.MarkCell(i, 7, QColor(0xE2, 0xF0, 0xDA));
  }
  grid.SetSelectedRow(0);
  grid.Paint(APainter);
}

// Everything shown here comes from the finished placement, so the frame is asked for its placed
// state and the statistics tab.
void PaintDataAfterPlacement(QPainter& APainter, const DemoData& AData) {
  const ClassStatistics& stats = AData.Statistics();
  const auto& students = AData.Students().Students();
  int together = 0;
  // A pair holds student numbers counted from 1, hence the - 1 on both. Each pair whose two
  // students landed in the same class adds one; a total of 0 selects the text saying all pairs are
  // separated.
  for (const auto& [a, b] : AData.Students().SameSoundingPairs())
    together += students.at(a - 1).PlacedClass == students.at(b - 1).PlacedClass ? 1 : 0;
  const QString names =
      together == 0 ? QStringLiteral("同音姓名均已分开") : QStringLiteral("同音姓名 %1 组同班").arg(together);
  // The score spread is printed with two decimals, so 1.5 becomes 1.50. The larger of the boys'
  // and girls' spreads is used, so the stated limit holds for both.
  const QString status = QStringLiteral("分班完成：%1 个班，总分均分极差 %2 分，男女人数差不超过 %3 人，%4")
                             .arg(Roster::kClassCount)
                             .arg(stats.Spread().Total, 0, 'f', 2)
                             .arg(std::max(stats.Spread().Boys, stats.Spread().Girls))
                             .arg(names);
  const QRectF content = DataViewFrame::Paint(APainter, AData, DataViewFrame::Page::Statistics, true, status);
  StatisticsPage::Paint(APainter, content, stats);
}

}  // namespace

// The painters run only when the list's user calls them and hold AData by reference, so AData must
// outlive the list. Both pictures take the frame's own size, which its fixed coordinates rely on.
void AddDataViews(PictureList& AList, const DemoData& AData) {
  const QSize size(DataViewFrame::kWidth, DataViewFrame::kHeight);
  AList.push_back({QStringLiteral("main_stage2_data.png"), size, false, true,
                   [&AData](QPainter& APainter) { PaintDataAfterImport(APainter, AData); }});
  AList.push_back({QStringLiteral("main_stage3_stats.png"), size, false, true,
                   [&AData](QPainter& APainter) { PaintDataAfterPlacement(APainter, AData); }});
}
