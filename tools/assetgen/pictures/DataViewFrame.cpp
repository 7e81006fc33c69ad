// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DataViewFrame.h"

#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "SmallIcons.h"
#include "Theme.h"

namespace {
// Task bar and tabs stack from the top (32 + 27 = 59) and the status bar sits at the bottom (495 -
// 24 = 471), so changing a height here moves the content area too.
constexpr qreal kTaskBarHeight = 32;
constexpr qreal kTabsHeight = 27;
constexpr qreal kStatusHeight = 24;

void TaskBar(QPainter& APainter, const DemoData& AData, bool APlaced) {
  const QRectF bar(0, 0, DataViewFrame::kWidth, kTaskBarHeight);
  Chrome::Toolbar(APainter, bar);
  SmallIcons::Sheet(APainter, QRectF(9, 8, 16, 16));
  const QFont bold = FontBook::Ui(13, true);
  const QString task = QStringLiteral("2014级新生分班");
  Draw::Text(APainter, QRectF(31, 0, 200, kTaskBarHeight - 1), Qt::AlignLeft | Qt::AlignVCenter, task, bold,
             Theme::AccentDark);
  // The details start 10 px after the measured title, so this must use the same bold font the
  // title was drawn with.
  const qreal after = 31 + Draw::TextWidth(task, bold) + 10;
  const Roster& roster = AData.Students();
  const QString details = QStringLiteral("名单：%1    学生 %2 人    分 %3 个班    均衡科目：语文 数学 英语")
                              .arg(Roster::WorkbookName())
                              .arg(roster.Students().size())
                              .arg(Roster::kClassCount);
  Draw::Text(APainter, QRectF(after, 0, 520, kTaskBarHeight - 1), Qt::AlignLeft | Qt::AlignVCenter, details,
             FontBook::Ui(12), Theme::DimText);

  // Right: search box and view tools.
  const qreal right = DataViewFrame::kWidth - 8;
  // The right-hand items are placed back from x = 918: print starts at 860, filter at 798, the
  // separator is at 792 and the search box runs from 628 to 786. Changing one width means shifting
  // everything to its left.
  Chrome::ToolButton(APainter, QRectF(right - 58, 4, 58, 23), QStringLiteral("打印"), SmallIcons::Printer);
  Chrome::ToolButton(APainter, QRectF(right - 120, 4, 60, 23), QStringLiteral("筛选"), SmallIcons::Filter);
  Chrome::ToolbarSeparator(APainter, right - 126, 7, 25);
  const QRectF search(right - 290, 6, 158, 20);
  Chrome::Edit(APainter, search, QString());
  // The hint is drawn over an empty edit box in a paler colour; the 20 px taken off the right keep
  // it clear of the magnifier.
  Draw::Text(APainter, search.adjusted(6, 0, -20, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("输入姓名或拼音查找"), FontBook::Ui(12), QColor(0xA0, 0xAA, 0xB6));
  SmallIcons::Magnifier(APainter, QRectF(search.right() - 19, search.top() + 2, 16, 16));
  if (APlaced)
    Draw::Text(APainter, QRectF(right - 372, 0, 76, kTaskBarHeight - 1), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("● 已分班"), FontBook::Ui(12, true), QColor(0x2E, 0x8B, 0x3A));
  else
    Draw::Text(APainter, QRectF(right - 372, 0, 76, kTaskBarHeight - 1), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("● 待分班"), FontBook::Ui(12, true), QColor(0xD0, 0x7A, 0x10));
}

}  // namespace

// APlaced switches both the state label and the class captions; class statistics are read only
// when it is true.
QRectF DataViewFrame::Paint(QPainter& APainter, const DemoData& AData, Page APage, bool APlaced,
                            const QString& AStatus) {
  APainter.fillRect(QRectF(0, 0, kWidth, kHeight), Theme::Window);
  TaskBar(APainter, AData, APlaced);

  std::vector<Chrome::Tab> tabs;
  tabs.push_back({QStringLiteral("全部学生(%1)").arg(AData.Students().Students().size()), SmallIcons::Students});
  // Classes count from 1 but their statistics from 0, so class 3 takes its size from entry 2.
  for (int c = 1; c <= Roster::kClassCount; ++c) {
    const QString caption = APlaced ? QStringLiteral("%1班(%2)").arg(c).arg(AData.Statistics().Classes().at(c - 1).Size)
                                    : QStringLiteral("%1班").arg(c);
    tabs.push_back({caption, {}});
  }
  tabs.push_back({QStringLiteral("各班统计"), SmallIcons::Chart});
  const QRectF tabArea(4, kTaskBarHeight + 3, kWidth - 8, kTabsHeight - 3);
  // All students is the first tab and statistics the last, so the active index is 0 or size - 1;
  // new tabs must go between them.
  Chrome::Tabs(APainter, tabArea, tabs, APage == Page::AllStudents ? 0 : static_cast<int>(tabs.size()) - 1);

  const QRectF status(0, kHeight - kStatusHeight, kWidth, kStatusHeight);
  Chrome::StatusBar(
      APainter, status,
      {{AStatus, 0}, {QStringLiteral("VexlorSIS学校系列软件"), 170}, {QStringLiteral("当前用户：教务处"), 130}});
  // The top is 58, one pixel up into the tab strip's bottom edge at 59. The height is 471 - 59 - 3
  // = 409, so the content ends at 467, 4 px above the status bar.
  return QRectF(4, tabArea.bottom() - 1, kWidth - 8, status.top() - tabArea.bottom() - 3);
}
