// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StyleIcons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

enum class Sign { Information, Question, Exclamation, Cross };

// One badge drawn on a 32-unit grid: a lit disc with a darker rim and a white sign.
void PaintBadge(QPainter& APainter, const QColor& AColor, Sign ASign) {
  APainter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient body(QPointF(12, 9), 26);
  body.setColorAt(0, AColor.lighter(165));
  body.setColorAt(0.55, AColor);
  body.setColorAt(1, AColor.darker(135));
  APainter.setPen(QPen(AColor.darker(160), 1.2));
  APainter.setBrush(body);
  APainter.drawEllipse(QRectF(2, 2, 28, 28));

  APainter.setPen(Qt::NoPen);
  APainter.setBrush(Qt::white);
  switch (ASign) {
    case Sign::Information:
      APainter.drawEllipse(QRectF(14, 7, 4.4, 4.4));
      APainter.drawRoundedRect(QRectF(14.1, 13, 4.2, 12), 1.4, 1.4);
      break;
    case Sign::Exclamation:
      APainter.drawRoundedRect(QRectF(14.1, 7, 4.2, 12.5), 1.4, 1.4);
      APainter.drawEllipse(QRectF(14, 21, 4.4, 4.4));
      break;
    case Sign::Cross:
      APainter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
      APainter.drawLine(QPointF(11, 11), QPointF(21, 21));
      APainter.drawLine(QPointF(21, 11), QPointF(11, 21));
      break;
    case Sign::Question: {
      QPainterPath hook;
      hook.moveTo(11.5, 12.5);
      hook.cubicTo(11.5, 6.5, 21, 6.5, 21, 12);
      hook.cubicTo(21, 15.5, 16.2, 15.8, 16.2, 19.5);
      APainter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      APainter.setBrush(Qt::NoBrush);
      APainter.drawPath(hook);
      APainter.setPen(Qt::NoPen);
      APainter.setBrush(Qt::white);
      APainter.drawEllipse(QRectF(14, 22, 4.4, 4.4));
      break;
    }
  }
}

// Paints a badge at whatever size and pixel ratio it is asked for, only when it is asked for:
// painting every size up front cost more than the rest of the style's set-up.
class BadgeEngine : public QIconEngine {
public:
  BadgeEngine(const QColor& AColor, Sign ASign) : color_(AColor), sign_(ASign) {}

  void paint(QPainter* APainter, const QRect& ARect, QIcon::Mode, QIcon::State) override {
    APainter->save();
    APainter->translate(ARect.topLeft());
    APainter->scale(ARect.width() / 32.0, ARect.height() / 32.0);
    PaintBadge(*APainter, color_, sign_);
    APainter->restore();
  }

  // The engine's default pixmap step paints into memory it never clears: start from transparent.
  QPixmap pixmap(const QSize& ASize, QIcon::Mode AMode, QIcon::State AState) override {
    QImage image(ASize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      paint(&painter, QRect(QPoint(0, 0), ASize), AMode, AState);
    }
    return QPixmap::fromImage(std::move(image));
  }

  QIconEngine* clone() const override { return new BadgeEngine(color_, sign_); }

private:
  QColor color_;
  Sign sign_;
};

QIcon Badge(const QColor& AColor, Sign ASign) { return QIcon(new BadgeEngine(AColor, ASign)); }

}  // namespace

// Warnings and errors keep their usual signal colours in every style.
StyleIcons::StyleIcons(const QString& ABaseStyle, const QColor& AAccent)
    : QProxyStyle(ABaseStyle),
      information_(Badge(AAccent, Sign::Information)),
      question_(Badge(AAccent, Sign::Question)),
      warning_(Badge(QColor(0xE0, 0x9B, 0x12), Sign::Exclamation)),
      critical_(Badge(QColor(0xC4, 0x2B, 0x1C), Sign::Cross)) {}

QIcon StyleIcons::standardIcon(StandardPixmap AIcon, const QStyleOption* AOption, const QWidget* AWidget) const {
  switch (AIcon) {
    case SP_MessageBoxInformation:
      return information_;
    case SP_MessageBoxQuestion:
      return question_;
    case SP_MessageBoxWarning:
      return warning_;
    case SP_MessageBoxCritical:
      return critical_;
    default:
      return QProxyStyle::standardIcon(AIcon, AOption, AWidget);
  }
}
