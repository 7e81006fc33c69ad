// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>

#include "DemoData.h"

// The product's data view around its grid: task bar, tabs (all students, six classes,
// statistics) and status bar. Shared by the after-import and after-placement screenshots.
class DataViewFrame {
public:
  static constexpr int kWidth = 926;
  static constexpr int kHeight = 495;
  enum class Page { AllStudents, Statistics };

  // Paints the frame; returns the area left for the page's content.
  static QRectF Paint(QPainter& APainter, const DemoData& AData, Page APage, bool APlaced, const QString& AStatus);
};
