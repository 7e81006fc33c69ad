// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "NewTaskFrame.h"

#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "Roster.h"
#include "SmallIcons.h"
#include "Theme.h"

namespace {
// Draws the fixed surroundings of the task window and hands back the free rectangle between
// toolbar and settings. Callers paint their grid into that rectangle afterwards, since the
// background fill would cover anything drawn earlier. Apart from the background, positions do not
// depend on AHeight, so a height too small cuts off the hint, which reaches y 420.
constexpr qreal kTopHeight = 40;
constexpr qreal kSettingsTop = 322;
constexpr qreal kSettingsHeight = 60;
}  // namespace

QRectF NewTaskFrame::Paint(QPainter& APainter, int AHeight, const QString& AHint) {
  APainter.fillRect(QRectF(0, 0, kWidth, AHeight), Theme::Window);

  // File and worksheet.
  Chrome::Toolbar(APainter, QRectF(0, 0, kWidth, kTopHeight));
  Chrome::Label(APainter, QRectF(10, 9, 60, 22), QStringLiteral("名单文件"));
  Chrome::Edit(APainter, QRectF(66, 10, 232, 21), QStringLiteral("D:\\分班\\") + Roster::WorkbookName());
  Chrome::Button(APainter, QRectF(300, 10, 26, 21), QStringLiteral("…"));
  Chrome::Label(APainter, QRectF(338, 9, 44, 22), QStringLiteral("工作表"));
  Chrome::Combo(APainter, QRectF(380, 10, 88, 21), QStringLiteral("Sheet1"));

  // Placement settings.
  const QRectF settings(8, kSettingsTop, kWidth - 16, kSettingsHeight);
  Chrome::GroupBox(APainter, settings, QStringLiteral("分班设置"));
  // Rows of 21 px starting at y 336 and 359; the second ends at 380, just inside the box's edge at
  // 382.
  const qreal row1 = settings.top() + 14, row2 = settings.top() + 37;
  Chrome::Label(APainter, QRectF(20, row1, 50, 21), QStringLiteral("分班数"));
  Chrome::Spin(APainter, QRectF(66, row1, 52, 21), QString::number(Roster::kClassCount));
  Chrome::Label(APainter, QRectF(136, row1, 60, 21), QStringLiteral("均衡方式"));
  Chrome::Combo(APainter, QRectF(192, row1, 150, 21), QStringLiteral("总分及各科成绩均衡"));
  Chrome::CheckBox(APainter, QPointF(362, row1 + 4), true, QStringLiteral("同音姓名分到不同班"));
  Chrome::CheckBox(APainter, QPointF(520, row1 + 4), true, QStringLiteral("男女比例均衡"));
  Chrome::Label(APainter, QRectF(20, row2, 50, 21), QStringLiteral("任务说明"));
  Chrome::Edit(APainter, QRectF(76, row2, kWidth - 16 - 76, 21),
               QStringLiteral("2014级新生分班：按总分及语文、数学、英语均衡，男女、住校生均匀分布"));

  // Hint beside the window's own buttons.
  SmallIcons::Info(APainter, QRectF(12, 396, 16, 16));
  // Ends at x 389, short of the buttons that start at 396.
  Draw::Text(APainter, QRectF(33, 388, 356, 32), Qt::AlignLeft | Qt::AlignVCenter, AHint, FontBook::Ui(12),
             Theme::DimText);
  // Leaves 4 px free above and below: y 44 to 318, x 8 to 678.
  return QRectF(8, kTopHeight + 4, kWidth - 16, kSettingsTop - kTopHeight - 8);
}
