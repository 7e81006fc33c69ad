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
  static void Bubble(QPainter& APainter, const QRectF& ABody, const QPointF& ATip, qreal ATailX, const QString& AText,
                     const QColor& AColor);
  static void Highlight(QPainter& APainter, const QRectF& ARect, const QColor& AColor);
};
