// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "GridView.h"

#include <algorithm>

#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "Theme.h"

namespace {
// Collects a grid's rows, fills and marks through the setters, then draws them in one const Paint
// call, so the setup has to come first. Paint asks VisibleRows whether a scroll bar is needed and
// ColumnWidths for the layout, then paints the header, the rows and the bar. Later fills cover
// earlier ones, which makes the paint order the priority order.
constexpr qreal kScrollBarWidth = 17;
constexpr qreal kCellPadding = 6;
}  // namespace

GridView::GridView(const QRectF& ARect, std::vector<Column> AColumns) : rect_(ARect), columns_(std::move(AColumns)) {}

// Takes off the frame (2 px) and the header, then drops a partly visible row: 252 px high with a
// 24 px header and 20 px rows gives 226 / 20 = 11. Set both heights before calling it.
int GridView::VisibleRows() const { return static_cast<int>((rect_.height() - 2 - headerHeight_) / rowHeight_); }

std::vector<qreal> GridView::ColumnWidths(qreal AAvailable) const {
  std::vector<qreal> widths;
  qreal fixed = 0;
  for (const Column& column : columns_) fixed += column.Width;
  // A zero-width column gets the whole remainder, or 0 if nothing is left. Two such columns would
  // each get it, so use one at most.
  for (const Column& column : columns_)
    widths.push_back(column.Width > 0 ? column.Width : std::max<qreal>(0, AAvailable - fixed));
  return widths;
}

void GridView::Paint(QPainter& APainter) const {
  const bool scrolls = totalRows_ > VisibleRows();
  const QRectF inner = rect_.adjusted(1, 1, -1 - (scrolls ? kScrollBarWidth : 0), -1);
  APainter.fillRect(rect_, Qt::white);
  Draw::Frame(APainter, rect_, Theme::PanelBorder);
  const std::vector<qreal> widths = ColumnWidths(inner.width());
  const QFont font = FontBook::Ui(12);
  const QFont bold = FontBook::Ui(12, true);

  APainter.save();
  // Cuts off the last row where it runs past the frame or under the scroll bar.
  APainter.setClipRect(inner);
  // Header.
  const QRectF header(inner.left(), inner.top(), inner.width(), headerHeight_);
  Draw::VGradient(APainter, header, Theme::HeaderTop, Theme::HeaderBottom);
  Draw::HLine(APainter, header.left(), header.right(), header.bottom() - 1, Theme::HeaderLine);
  qreal x = inner.left();
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    const QRectF cell(x, header.top(), widths[c], headerHeight_ - 1);
    Draw::Text(APainter, cell.adjusted(kCellPadding, 0, -kCellPadding, 0), Qt::AlignVCenter | Qt::AlignHCenter,
               columns_[c].Title, font, Theme::Text);
    x += widths[c];
    Draw::VLine(APainter, x - 1, header.top() + 3, header.bottom() - 3, Theme::HeaderLine);
    Draw::VLine(APainter, x, header.top() + 3, header.bottom() - 3, Qt::white);
  }

  // Body.
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    // Counts from the first row added; firstRow_ moves only the scroll bar thumb.
    const qreal top = header.bottom() + r * rowHeight_;
    if (top >= inner.bottom()) break;
    const QRectF row(inner.left(), top, inner.width(), rowHeight_);
    const bool selected = r == selectedRow_;
    // A row's own fill replaces the alternate shading; selection, then cell marks, go over either.
    const auto fill = rowFills_.find(r);
    if (fill != rowFills_.end())
      APainter.fillRect(row, fill->second);
    else if (r % 2 == 1)
      APainter.fillRect(row, Theme::RowAlternate);
    if (selected) APainter.fillRect(row, Theme::Selection);
    const bool rowBold = std::find(boldRows_.begin(), boldRows_.end(), r) != boldRows_.end();
    x = inner.left();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const QRectF cell(x, top, widths[c], rowHeight_ - 1);
      const bool rowHeader = rowHeaderColumn_ && c == 0;
      if (rowHeader) Draw::HGradient(APainter, cell.adjusted(0, 0, 0, 1), Theme::HeaderTop, Theme::HeaderBottom);
      const auto mark = marks_.find({r, static_cast<int>(c)});
      if (mark != marks_.end()) APainter.fillRect(cell, mark->second);
      // A row may have fewer cells than there are columns; the rest stay blank.
      if (c < static_cast<std::size_t>(rows_[r].size())) {
        const Qt::Alignment align = rowHeader ? Qt::AlignHCenter : columns_[c].Align;
        Draw::Text(APainter, cell.adjusted(kCellPadding, 0, -kCellPadding, 0), align | Qt::AlignVCenter,
                   rows_[r].at(static_cast<int>(c)), rowBold ? bold : font, rowHeader ? Theme::DimText : Theme::Text);
      }
      x += widths[c];
      Draw::VLine(APainter, x - 1, top, top + rowHeight_, rowHeader ? Theme::HeaderLine : Theme::GridLine);
    }
    Draw::HLine(APainter, inner.left(), inner.right(), top + rowHeight_ - 1, Theme::GridLine);
    if (selected) {
      // Lands on the line above the row, which for row 0 is the header's bottom line.
      Draw::HLine(APainter, inner.left(), inner.right(), top - 1, Theme::SelectionBorder);
      Draw::HLine(APainter, inner.left(), inner.right(), top + rowHeight_ - 1, Theme::SelectionBorder);
    }
  }
  APainter.restore();

  if (scrolls) {
    const QRectF bar(inner.right(), inner.top(), kScrollBarWidth, inner.height());
    const qreal track = bar.height() - 2 * kScrollBarWidth;
    // The thumb shows the visible share, at least 18 px: a 216 px track with 11 of 100 rows gives
    // about 24.
    const qreal length = std::max<qreal>(18, track * VisibleRows() / totalRows_);
    const qreal start = (track - length) * firstRow_ / std::max(1, totalRows_ - VisibleRows());
    Chrome::ScrollBarV(APainter, bar, qRound(start), qRound(length));
  }
}
