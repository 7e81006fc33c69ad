// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>

#include "ClassStatistics.h"

// The statistics tab: a table of class figures with the spread between classes, and two small
// charts (mean totals, girls and boys) under it.
class StatisticsPage {
public:
  static void Paint(QPainter& APainter, const QRectF& AArea, const ClassStatistics& AStatistics);
};
