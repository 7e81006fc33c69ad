// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The demonstrated product's controls, drawn as its windows show them: buttons, text boxes,
// drop-down lists, tick boxes, tabs, scroll bars, tool and status bars.
class Chrome {
public:
  using IconPainter = std::function<void(QPainter&, const QRectF&)>;
  enum class Direction { Up, Down, Left, Right };

  struct Tab {
    QString Caption;
    IconPainter Icon;  // optional 16-px icon before the caption
  };

  struct StatusField {
    QString Text;
    qreal Width;  // 0: takes the rest
  };

  static void Button(QPainter& APainter, const QRectF& ARect, const QString& ACaption, bool AEnabled = true,
                     const IconPainter& AIcon = {});
  static void ToolButton(QPainter& APainter, const QRectF& ARect, const QString& ACaption, const IconPainter& AIcon,
                         bool AHot = false);
  static void Edit(QPainter& APainter, const QRectF& ARect, const QString& AText, bool AEnabled = true);
  static void Combo(QPainter& APainter, const QRectF& ARect, const QString& AText);
  static void Spin(QPainter& APainter, const QRectF& ARect, const QString& AText);
  // ATopLeft is the top-left corner of the 13-px box; the caption follows it.
  static void CheckBox(QPainter& APainter, const QPointF& ATopLeft, bool AChecked, const QString& ACaption);
  static void GroupBox(QPainter& APainter, const QRectF& ARect, const QString& ATitle);
  static void Label(QPainter& APainter, const QRectF& ARect, const QString& AText,
                    int AFlags = Qt::AlignLeft | Qt::AlignVCenter);
  static void ScrollBarV(QPainter& APainter, const QRectF& ARect, qreal AThumbStart, qreal AThumbLength);
  static void ScrollBarH(QPainter& APainter, const QRectF& ARect, qreal AThumbStart, qreal AThumbLength);
  // Tabs from the left of ARect; the bottom line runs the whole width.
  static void Tabs(QPainter& APainter, const QRectF& ARect, const std::vector<Tab>& ATabs, int AActive);
  static void Toolbar(QPainter& APainter, const QRectF& ARect);
  static void ToolbarSeparator(QPainter& APainter, qreal AX, qreal ATop, qreal ABottom);
  static void StatusBar(QPainter& APainter, const QRectF& ARect, const std::vector<StatusField>& AFields);
  static void Arrow(QPainter& APainter, const QPointF& ACenter, qreal ASize, Direction ADirection,
                    const QColor& AColor);
  // Width a tab with this caption takes.
  static qreal TabWidth(const Tab& ATab);
};
