// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StatisticsPage.h"

#include <algorithm>

#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "GridView.h"
#include "Roster.h"
#include "Theme.h"

namespace {

// Fills an area with a table of class figures and, below it, two bar charts side by side, all read
// from one ClassStatistics. The table takes a fixed height and the charts share what is left, so
// the area must be clearly taller than the table. Table and charts alike number the classes by
// their position in Classes(), starting at 1. Means go through one formatter with two decimals, so
// a class total reads the same in the table and beside its bar.
QString Mean(double AValue) { return QString::number(AValue, 'f', 2); }

// Returns the eleven cells in the order of the columns declared in Table; a column added, removed
// or moved there needs the same change here.
QStringList Cells(const QString& ALabel, const ClassStatistics::Row& ARow) {
  const auto count = [](int AValue) { return QString::number(AValue); };
  return {ALabel,           Mean(ARow.Chinese), Mean(ARow.Math),     Mean(ARow.English),
          Mean(ARow.Total), count(ARow.Girls),  count(ARow.Boys),    count(ARow.Size),
          count(ARow.Top),  count(ARow.Bottom), count(ARow.Boarders)};
}

void Table(QPainter& APainter, const QRectF& ARect, const ClassStatistics& AStatistics) {
  GridView grid(ARect, {{QStringLiteral("班级"), 96, Qt::AlignHCenter},
                        {QStringLiteral("语文均分"), 92, Qt::AlignRight},
                        {QStringLiteral("数学均分"), 92, Qt::AlignRight},
                        {QStringLiteral("英语均分"), 92, Qt::AlignRight},
                        {QStringLiteral("总分均分"), 100, Qt::AlignRight},
                        {QStringLiteral("女生"), 68, Qt::AlignRight},
                        {QStringLiteral("男生"), 68, Qt::AlignRight},
                        {QStringLiteral("人数"), 68, Qt::AlignRight},
                        {QStringLiteral("前%1名").arg(ClassStatistics::kBand), 84, Qt::AlignRight},
                        {QStringLiteral("后%1名").arg(ClassStatistics::kBand), 84, Qt::AlignRight},
                        {QStringLiteral("住校生"), 0, Qt::AlignRight}});
  // StatisticsPage::Paint reserves the table's height with the same 21, so the two numbers have to
  // change together.
  grid.SetRowHeight(21);
  const auto& classes = AStatistics.Classes();
  for (std::size_t c = 0; c < classes.size(); ++c) grid.AddRow(Cells(QStringLiteral("%1班").arg(c + 1), classes[c]));
  grid.AddRow(Cells(QStringLiteral("全年级"), AStatistics.Intake()));
  grid.AddRow(Cells(QStringLiteral("最高"), AStatistics.Highest()));
  grid.AddRow(Cells(QStringLiteral("最低"), AStatistics.Lowest()));
  grid.AddRow(Cells(QStringLiteral("极差(最高-最低)"), AStatistics.Spread()));
  // The intake row counts everyone: its band columns are the band sizes themselves.
  const int intake = static_cast<int>(classes.size());
  // Rows count from 0, so the number of classes is also the index of the first summary row. With
  // six classes, rows 0 to 5 are classes, 6 is the whole intake, 7 the highest, 8 the lowest and 9
  // the spread, which is intake + 3.
  grid.SetBoldRow(intake);
  grid.SetRowFill(intake, QColor(0xEC, 0xF2, 0xF9));
  grid.SetBoldRow(intake + 3);
  grid.SetRowFill(intake + 3, QColor(0xFF, 0xF7, 0xD6));
  grid.Paint(APainter);
}

void Panel(QPainter& APainter, const QRectF& ARect, const QString& ATitle) {
  APainter.fillRect(ARect, Qt::white);
  Draw::Frame(APainter, ARect, Theme::PanelBorder);
  // Inset by one so the title strip leaves the frame visible. It ends 23 below the panel's top;
  // the charts start their bars at 32.
  const QRectF title(ARect.left() + 1, ARect.top() + 1, ARect.width() - 2, 22);
  Draw::VGradient(APainter, title, Theme::HeaderTop, Theme::HeaderBottom);
  Draw::HLine(APainter, title.left(), title.right(), title.bottom(), Theme::HeaderLine);
  Draw::Text(APainter, title.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, ATitle, FontBook::Ui(12, true),
             Theme::AccentDark);
}

void MeanTotals(QPainter& APainter, const QRectF& ARect, const ClassStatistics& AStatistics) {
  Panel(APainter, ARect, QStringLiteral("各班总分均分（满分450）"));
  const auto& classes = AStatistics.Classes();
  const QFont font = FontBook::Ui(12);
  const qreal left = ARect.left() + 44, right = ARect.right() - 64;
  const qreal top = ARect.top() + 32;
  // Shares the height evenly among the classes, so there must be at least one.
  const qreal pitch = (ARect.bottom() - 10 - top) / classes.size();
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const qreal y = top + c * pitch;
    Draw::Text(APainter, QRectF(ARect.left() + 6, y, 34, pitch - 4), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1班").arg(c + 1), font, Theme::Text);
    // A full bar stands for 450, the maximum named in the title. On a 400-wide track a mean of 315
    // gives 400 * 315 / 450 = 280.
    const qreal length = (right - left) * classes[c].Total / 450.0;
    const QRectF bar(left, y + 3, qRound(length), pitch - 10);
    Draw::VGradient(APainter, bar, QColor(0x7F, 0xB6, 0xEC), QColor(0x2F, 0x74, 0xC4));
    Draw::Frame(APainter, bar, QColor(0x25, 0x62, 0xAA));
    Draw::Text(APainter, QRectF(bar.right() + 6, y, 60, pitch - 4), Qt::AlignLeft | Qt::AlignVCenter,
               Mean(classes[c].Total), font, Theme::Text);
  }
  // Grade mean as a dashed line across the bars.
  const qreal x = qRound(left + (right - left) * AStatistics.Intake().Total / 450.0);
  APainter.save();
  APainter.setPen(QPen(QColor(0xD0, 0x40, 0x30), 1, Qt::DashLine));
  // Uses the bars' own scale, so a bar that passes the line belongs to a class above the grade
  // mean. Drawn after the bars to lie over them; the extra 0.5 centres the 1-wide pen on a single
  // pixel column.
  APainter.drawLine(QPointF(x + 0.5, top - 2), QPointF(x + 0.5, ARect.bottom() - 8));
  APainter.restore();
}

void Genders(QPainter& APainter, const QRectF& ARect, const ClassStatistics& AStatistics) {
  Panel(APainter, ARect, QStringLiteral("各班男女人数"));
  const auto& classes = AStatistics.Classes();
  const QFont font = FontBook::Ui(12);
  const qreal left = ARect.left() + 44, right = ARect.right() - 14;
  const qreal top = ARect.top() + 32;
  const qreal pitch = (ARect.bottom() - 10 - top) / classes.size();
  int largest = 0;
  // The largest class spans the whole track and the others are scaled to it, so at least one class
  // must have students.
  for (const auto& row : classes) largest = std::max(largest, row.Size);
  const qreal unit = (right - left) / largest;
  const QColor boy(0x3C, 0x82, 0xD2), girl(0xE8, 0x6A, 0x9A);
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const qreal y = top + c * pitch;
    Draw::Text(APainter, QRectF(ARect.left() + 6, y, 34, pitch - 4), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1班").arg(c + 1), font, Theme::Text);
    const QRectF boys(left, y + 3, qRound(unit * classes[c].Boys), pitch - 10);
    // The girls' width is the rounded end of the whole bar minus the boys' width, so classes of
    // equal size end at the same pixel. With a unit of 7.25 and 25 of each, boys get 181 and girls
    // 363 - 181 = 182; rounding each part alone would end the bar at 362.
    const QRectF girls(boys.right(), y + 3, qRound(unit * (classes[c].Boys + classes[c].Girls)) - boys.width(),
                       pitch - 10);
    Draw::VGradient(APainter, boys, boy.lighter(140), boy);
    Draw::VGradient(APainter, girls, girl.lighter(125), girl);
    Draw::Text(APainter, boys, Qt::AlignCenter, QStringLiteral("男 %1").arg(classes[c].Boys), font, Qt::white);
    Draw::Text(APainter, girls, Qt::AlignCenter, QStringLiteral("女 %1").arg(classes[c].Girls), font, Qt::white);
  }
}

}  // namespace

void StatisticsPage::Paint(QPainter& APainter, const QRectF& AArea, const ClassStatistics& AStatistics) {
  APainter.fillRect(AArea, Theme::Window);
  // Room for ten rows of 21: the four summary rows and six classes. Another class needs a larger
  // count here.
  const qreal tableHeight = 2 + 24 + 10 * 21;
  Table(APainter, QRectF(AArea.left(), AArea.top(), AArea.width(), tableHeight), AStatistics);
  const qreal chartsTop = AArea.top() + tableHeight + 6;
  // The left chart takes the rounded half and the right one the rest, so no pixel is lost: a width
  // of 999 splits into 497, a gap of 6 and 496.
  const qreal half = qRound((AArea.width() - 6) / 2);
  MeanTotals(APainter, QRectF(AArea.left(), chartsTop, half, AArea.bottom() - chartsTop), AStatistics);
  Genders(APainter, QRectF(AArea.left() + half + 6, chartsTop, AArea.width() - half - 6, AArea.bottom() - chartsTop),
          AStatistics);
}
