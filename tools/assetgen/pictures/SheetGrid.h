// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A worksheet as spreadsheet programs show it: column letters, row numbers, faint cell lines,
// cell texts, fills, bordered tables and an active cell. Rows and columns run on to the edge of
// the area; the last ones are cut by it, as on screen.
class SheetGrid {
public:
  struct Style {
    QColor HeaderTop, HeaderBottom, HeaderLine, HeaderText;
    QColor ActiveHeader, ActiveHeaderText, ActiveFrame;
    QColor CellLine, Border;
    QFont HeaderFont, CellFont;
    qreal HeaderHeight = 20, RowHeaderWidth = 30, RowHeight = 20, DefaultColumnWidth = 72;
  };
  struct Cell {
    QString Text;
    Qt::Alignment Align = Qt::AlignLeft;
    bool Bold = false;
    QColor Fill;  // invalid: none
    QColor Color;  // invalid: black
    int Span = 1;  // columns the text may use (merged title cells)
    std::optional<QFont> Font;  // instead of the style's cell font (titles)
  };

  SheetGrid(const QRectF& AArea, const Style& AStyle, std::vector<qreal> AColumnWidths);

  void SetCell(int ARow, int AColumn, const Cell& ACell) { cells_[{ARow, AColumn}] = ACell; }
  void SetRowHeight(int ARow, qreal AHeight) { rowHeights_[ARow] = AHeight; }
  // Thin dark lines around and between the cells of a table (0-based, inclusive).
  void SetBorders(int ARow1, int AColumn1, int ARow2, int AColumn2) {
    borders_.push_back({ARow1, AColumn1, ARow2, AColumn2});
  }
  void SetActiveCell(int ARow, int AColumn) { activeRow_ = ARow, activeColumn_ = AColumn; }

  void Paint(QPainter& APainter) const;
  // Where a cell lies (0-based row and column), for drawing over the sheet.
  QRectF CellRect(int ARow, int AColumn) const;
  static QString ColumnName(int AColumn);

private:
  qreal ColumnLeft(int AColumn) const;
  qreal ColumnWidth(int AColumn) const;
  qreal RowTop(int ARow) const;
  qreal RowHeight(int ARow) const;

  struct Range {
    int Row1, Column1, Row2, Column2;
  };
  QRectF area_;
  Style style_;
  std::vector<qreal> widths_;
  std::map<std::pair<int, int>, Cell> cells_;
  std::map<int, qreal> rowHeights_;
  std::vector<Range> borders_;
  int activeRow_ = -1, activeColumn_ = -1;
};
