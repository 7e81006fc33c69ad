// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "SheetGrid.h"

#include "Draw.h"

// Paints a still picture of a worksheet from cells, row heights and borders that the caller has
// set beforehand. Positions are not stored: ColumnLeft and RowTop add up the sizes from the header
// edge each time, and CellRect joins them, so painting and outside callers get the same geometry.
// Paint works in layers, where later ones cover earlier ones, and ends with the headers and the
// active cell. It changes no member, so a sheet can be painted again or altered between two calls.
SheetGrid::SheetGrid(const QRectF& AArea, const Style& AStyle, std::vector<qreal> AColumnWidths)
    : area_(AArea), style_(AStyle), widths_(std::move(AColumnWidths)) {}

// Counts in base 26 without a zero digit, which is why 1 is taken off before each division. Column
// 27 starts as n = 28: 27 % 26 gives B, then n = 1 gives A, so the name is AB.
QString SheetGrid::ColumnName(int AColumn) {
  QString name;
  for (int n = AColumn + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar('A' + (n - 1) % 26));
  return name;
}

// Columns past the end of the given widths take the default, so the sheet can run on without
// limit. AColumn must be 0 or more, as it indexes the vector directly.
qreal SheetGrid::ColumnWidth(int AColumn) const {
  return AColumn < static_cast<int>(widths_.size()) ? widths_[AColumn] : style_.DefaultColumnWidth;
}

// The left edge of column n is also the right edge of column n - 1. With the default sizes and an
// area starting at 0, column 2 starts at 30 + 2 * 72 = 174.
qreal SheetGrid::ColumnLeft(int AColumn) const {
  qreal x = area_.left() + style_.RowHeaderWidth;
  for (int c = 0; c < AColumn; ++c) x += ColumnWidth(c);
  return x;
}

// Looks up with find because operator[] would insert an entry, which a const method cannot do.
qreal SheetGrid::RowHeight(int ARow) const {
  const auto found = rowHeights_.find(ARow);
  return found == rowHeights_.end() ? style_.RowHeight : found->second;
}

qreal SheetGrid::RowTop(int ARow) const {
  qreal y = area_.top() + style_.HeaderHeight;
  for (int r = 0; r < ARow; ++r) y += RowHeight(r);
  return y;
}

QRectF SheetGrid::CellRect(int ARow, int AColumn) const {
  return QRectF(ColumnLeft(AColumn), RowTop(ARow), ColumnWidth(AColumn), RowHeight(ARow));
}

void SheetGrid::Paint(QPainter& APainter) const {
  APainter.save();
  APainter.setClipRect(area_);
  APainter.fillRect(area_, Qt::white);
  // Counts the columns that start inside the area, including one that is cut by the edge. With a
  // width of 200 and default sizes the left edges are 30, 102, 174 and 246, so three columns are
  // counted. The default width and row height must be positive, or these loops would never reach
  // the edge.
  int columns = 0;
  while (ColumnLeft(columns) < area_.right()) ++columns;
  int rows = 0;
  while (RowTop(rows) < area_.bottom()) ++rows;

  // Fills first, then the faint lines, then borders and text on top.
  for (const auto& [position, cell] : cells_)
    if (cell.Fill.isValid()) APainter.fillRect(CellRect(position.first, position.second), cell.Fill);
  // The line takes the last pixel of its column, hence the 1 taken off the next column's left
  // edge.
  for (int c = 0; c < columns; ++c)
    Draw::VLine(APainter, ColumnLeft(c + 1) - 1, area_.top() + style_.HeaderHeight, area_.bottom(), style_.CellLine);
  for (int r = 0; r < rows; ++r) Draw::HLine(APainter, area_.left(), area_.right(), RowTop(r + 1) - 1, style_.CellLine);
  // Merged title cells hide the lines they span.
  for (const auto& [position, cell] : cells_)
    if (cell.Span > 1) {
      const QRectF first = CellRect(position.first, position.second);
      const QRectF last = CellRect(position.first, position.second + cell.Span - 1);
      // The rectangle stops one pixel short on the right and at the bottom so that the outer grid
      // lines of the merged cell survive. It also spreads the cell's fill over the full span,
      // since the first pass filled a single column.
      APainter.fillRect(QRectF(first.left(), first.top(), last.right() - first.left() - 1, first.height() - 1),
                        cell.Fill.isValid() ? cell.Fill : QColor(Qt::white));
    }
  for (const Range& range : borders_) {
    const QRectF topLeft = CellRect(range.Row1, range.Column1);
    const QRectF bottomRight = CellRect(range.Row2, range.Column2);
    // Runs one past Row2 to close the table: rows 2 to 4 need the four lines r = 2 to 5. The lines
    // lie on the same pixels as the faint ones and replace them.
    for (int r = range.Row1; r <= range.Row2 + 1; ++r)
      Draw::HLine(APainter, topLeft.left() - 1, bottomRight.right(), RowTop(r) - 1, style_.Border);
    for (int c = range.Column1; c <= range.Column2 + 1; ++c)
      Draw::VLine(APainter, ColumnLeft(c) - 1, topLeft.top() - 1, bottomRight.bottom(), style_.Border);
  }
  for (const auto& [position, cell] : cells_) {
    QRectF rect = CellRect(position.first, position.second);
    if (cell.Span > 1) rect.setRight(CellRect(position.first, position.second + cell.Span - 1).right());
    QFont font = cell.Font.value_or(style_.CellFont);
    // Bold can only add weight; a Font that is bold by itself stays bold when the flag is false.
    if (cell.Bold) font.setBold(true);
    Draw::Text(APainter, rect.adjusted(4, 0, -4, -1), cell.Align | Qt::AlignVCenter, cell.Text, font,
               cell.Color.isValid() ? cell.Color : QColor(Qt::black));
  }

  // Column letters and row numbers.
  const QRectF corner(area_.left(), area_.top(), style_.RowHeaderWidth, style_.HeaderHeight);
  // Headers come after the cells, so whatever a border or row line left in the header strips is
  // covered.
  Draw::VGradient(APainter, QRectF(area_.left(), area_.top(), area_.width(), style_.HeaderHeight), style_.HeaderTop,
                  style_.HeaderBottom);
  for (int c = 0; c < columns; ++c) {
    const QRectF header(ColumnLeft(c), area_.top(), ColumnWidth(c), style_.HeaderHeight);
    const bool active = c == activeColumn_;
    if (active) APainter.fillRect(header, style_.ActiveHeader);
    Draw::Text(APainter, header.adjusted(0, 0, -1, -1), Qt::AlignCenter, ColumnName(c), style_.HeaderFont,
               active ? style_.ActiveHeaderText : style_.HeaderText);
    Draw::VLine(APainter, header.right() - 1, header.top(), header.bottom(), style_.HeaderLine);
  }
  for (int r = 0; r < rows; ++r) {
    const QRectF header(area_.left(), RowTop(r), style_.RowHeaderWidth, RowHeight(r));
    Draw::HGradient(APainter, header, style_.HeaderTop, style_.HeaderBottom);
    if (r == activeRow_) APainter.fillRect(header, style_.ActiveHeader);
    Draw::Text(APainter, header.adjusted(0, 0, -1, -1), Qt::AlignCenter, QString::number(r + 1), style_.HeaderFont,
               r == activeRow_ ? style_.ActiveHeaderText : style_.HeaderText);
    Draw::HLine(APainter, header.left(), header.right(), header.bottom() - 1, style_.HeaderLine);
  }
  Draw::VGradient(APainter, corner, style_.HeaderTop, style_.HeaderBottom);
  // The two separating lines are drawn after the header backgrounds, which would otherwise paint
  // over them.
  Draw::HLine(APainter, area_.left(), area_.right(), area_.top() + style_.HeaderHeight - 1, style_.HeaderLine);
  Draw::VLine(APainter, area_.left() + style_.RowHeaderWidth - 1, area_.top(), area_.bottom(), style_.HeaderLine);
  // A small triangle in the corner marks "select all".
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(style_.HeaderLine);
  QPolygonF mark;
  mark << QPointF(corner.right() - 4, corner.bottom() - 13) << QPointF(corner.right() - 4, corner.bottom() - 4)
       << QPointF(corner.right() - 13, corner.bottom() - 4);
  APainter.drawPolygon(mark);

  // Without a call to SetActiveCell the row stays -1, and neither this frame nor a highlighted
  // header appears.
  if (activeRow_ >= 0) {
    const QRectF active = CellRect(activeRow_, activeColumn_);
    APainter.setPen(QPen(style_.ActiveFrame, 2));
    APainter.setBrush(Qt::NoBrush);
    // Half a pixel up and left centres the two-pixel pen on the grid lines around the cell.
    APainter.drawRect(active.adjusted(-0.5, -0.5, -0.5, -0.5));
    // Fill handle: a small square on the corner, set off by a white ring.
    APainter.fillRect(QRectF(active.right() - 4, active.bottom() - 4, 7, 7), Qt::white);
    APainter.fillRect(QRectF(active.right() - 3, active.bottom() - 3, 5, 5), style_.ActiveFrame);
  }
  APainter.restore();
}
