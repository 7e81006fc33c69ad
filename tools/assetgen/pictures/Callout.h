// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// A speech bubble with a tail from its top edge to the point it explains, and a coloured frame
// around what it explains.
class Callout {
public:
  // Height a bubble of AWidth needs for AText.
  static qreal Height(qreal AWidth, const QString& AText);
  // Aborts if the text does not fit the body, so that no explanation is ever cut off.
  static void Bubble(QPainter& APainter, const QRectF& ABody, const QPointF& ATip, qreal ATailX, const QString& AText,
                     const QColor& AColor);
  static void Highlight(QPainter& APainter, const QRectF& ARect, const QColor& AColor);
};
