// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

// The demonstrated product's data grid: header row, optional row-number column, 1-px lines,
// alternate shading, a selected row, marked cells and a vertical scroll bar.
class GridView {
public:
  struct Column {
    QString Title;
    qreal Width;  // 0: takes the rest of the width
    Qt::Alignment Align = Qt::AlignLeft;
  };

  GridView(const QRectF& ARect, std::vector<Column> AColumns);

  void SetRowHeight(qreal AHeight) { rowHeight_ = AHeight; }
  void SetHeaderHeight(qreal AHeight) { headerHeight_ = AHeight; }
  // The first column is drawn like a header (row numbers).
  void SetRowHeaderColumn(bool AValue) { rowHeaderColumn_ = AValue; }
  void AddRow(const QStringList& ACells) { rows_.push_back(ACells); }
  void MarkCell(int ARow, int AColumn, const QColor& AFill) { marks_[{ARow, AColumn}] = AFill; }
  void SetSelectedRow(int ARow) { selectedRow_ = ARow; }
  // Bold text for a whole row (summary rows).
  void SetBoldRow(int ARow) { boldRows_.push_back(ARow); }
  void SetRowFill(int ARow, const QColor& AFill) { rowFills_[ARow] = AFill; }
  // Rows the grid holds in all, of which the first shown is AFirst (for the scroll bar).
  void SetScrollRange(int ATotalRows, int AFirst) {
    totalRows_ = ATotalRows;
    firstRow_ = AFirst;
  }

  void Paint(QPainter& APainter) const;
  // Rows that fit under the header.
  int VisibleRows() const;

private:
  std::vector<qreal> ColumnWidths(qreal AAvailable) const;

  QRectF rect_;
  std::vector<Column> columns_;
  std::vector<QStringList> rows_;
  std::map<std::pair<int, int>, QColor> marks_;
  std::map<int, QColor> rowFills_;
  std::vector<int> boldRows_;
  qreal rowHeight_ = 22, headerHeight_ = 24;
  bool rowHeaderColumn_ = false;
  int selectedRow_ = -1;
  int totalRows_ = 0, firstRow_ = 0;
};
