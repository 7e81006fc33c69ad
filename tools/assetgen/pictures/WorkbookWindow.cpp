// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "WorkbookWindow.h"

#include <QPainterPath>

#include "Canvas.h"
#include "Chrome.h"
#include "Draw.h"
#include "FontBook.h"
#include "SmallIcons.h"
#include "WorkbookRibbon.h"

namespace {

const QColor kTitleBar(0x2E, 0x3D, 0x4C);
const QColor kTitleText(0xF2, 0xF5, 0xF8);
const QColor kAccent(0x1D, 0x7A, 0x72);
constexpr qreal kTitleHeight = 30;
constexpr qreal kMenuHeight = 26;
constexpr qreal kRibbonHeight = 94;
constexpr qreal kFormulaHeight = 28;
constexpr qreal kTabsHeight = 25;
constexpr qreal kStatusHeight = 24;
constexpr qreal kScrollBar = 17;

void AppMark(QPainter& APainter, const QRectF& ARect) {
  // The program's own mark: a white grid on a teal tile.
  APainter.save();
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(QColor(0x2A, 0x9D, 0x8F));
  APainter.drawRoundedRect(ARect, 3, 3);
  APainter.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      APainter.drawRect(QRectF(ARect.left() + 3 + col * 4, ARect.top() + 3.5 + row * 3.5, 3, 2.5));
  APainter.restore();
}

// An icon reduced to its shape in the title text's colour.
void LightIcon(QPainter& APainter, const QRectF& ARect, void (*AIcon)(QPainter&, const QRectF&)) {
  QImage layer = Canvas::Layer(APainter, ARect.size().toSize());
  {
    QPainter icon(&layer);
    icon.setRenderHint(QPainter::Antialiasing);
    AIcon(icon, QRectF(QPointF(0, 0), ARect.size()));
    icon.setCompositionMode(QPainter::CompositionMode_SourceIn);
    icon.fillRect(QRectF(QPointF(0, 0), ARect.size()), kTitleText);
  }
  APainter.drawImage(ARect.topLeft(), layer);
}

// A disk drawn in outline, as quick-access buttons on a dark bar are.
void SaveOutline(QPainter& APainter, const QRectF& ARect) {
  APainter.save();
  APainter.setPen(QPen(kTitleText, 1.2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRoundedRect(ARect.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
  APainter.drawRect(QRectF(ARect.left() + 4.5, ARect.top() + 1.5, 7, 4.5));
  APainter.drawRect(QRectF(ARect.left() + 4, ARect.top() + 9, 8, 5.5));
  APainter.restore();
}

void TitleBar(QPainter& APainter, const QString& ATitle) {
  const QRectF bar(0, 0, WorkbookWindow::kWidth, kTitleHeight);
  APainter.fillRect(bar, kTitleBar);
  AppMark(APainter, QRectF(8, 7, 16, 16));
  // Quick access: save, undo, redo, light on the dark bar.
  SaveOutline(APainter, QRectF(36, 7, 16, 16));
  LightIcon(APainter, QRectF(60, 7, 16, 16), SmallIcons::Undo);
  LightIcon(APainter, QRectF(82, 7, 16, 16), SmallIcons::Redo);
  Draw::VLine(APainter, 106, 8, 22, QColor(0x5A, 0x6A, 0x7A));
  Draw::Text(APainter, bar, Qt::AlignCenter, ATitle, FontBook::Ui(12), kTitleText);

  // Help, minimise, maximise, and the red close corner (the preview's own cross goes on it).
  const QColor glyph(0xDC, 0xE2, 0xE8);
  Draw::Text(APainter, QRectF(872, 0, 30, kTitleHeight - 4), Qt::AlignCenter, QStringLiteral("?"),
             FontBook::Latin(13, true), glyph);
  Draw::HLine(APainter, 925, 935, 15, glyph);
  Draw::Frame(APainter, QRectF(961, 9, 10, 10), glyph);
  Draw::HLine(APainter, 961, 971, 10, glyph);
  APainter.fillRect(QRectF(1004, 0, WorkbookWindow::kWidth - 1004, 26), QColor(0xC4, 0x2B, 0x1C));
}

void MenuTabs(QPainter& APainter) {
  const QRectF strip(0, kTitleHeight, WorkbookWindow::kWidth, kMenuHeight);
  APainter.fillRect(strip, kTitleBar);
  const QStringList menus = {QStringLiteral("文件"),     QStringLiteral("开始"), QStringLiteral("插入"),
                             QStringLiteral("页面布局"), QStringLiteral("公式"), QStringLiteral("数据"),
                             QStringLiteral("审阅"),     QStringLiteral("视图")};
  const QFont font = FontBook::Ui(12);
  qreal x = 6;
  for (int i = 0; i < menus.size(); ++i) {
    const qreal width = Draw::TextWidth(menus[i], font) + 26;
    const QRectF tab(x, strip.top() + 2, width, kMenuHeight - 2);
    if (i == 0) APainter.fillRect(tab.adjusted(0, 2, 0, 0), kAccent);
    if (i == 1) {
      QPainterPath face;
      face.addRoundedRect(tab.adjusted(0, 0, 0, 4), 3, 3);
      APainter.fillPath(face, QColor(0xFA, 0xFB, 0xFC));
    }
    Draw::Text(APainter, tab.adjusted(0, 1, 0, 0), Qt::AlignCenter, menus[i], i == 1 ? FontBook::Ui(12, true) : font,
               i == 1 ? QColor(0x1D, 0x5E, 0x58) : kTitleText);
    x += width + 2;
  }
  Draw::Text(APainter, QRectF(880, strip.top(), 148, kMenuHeight), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("教务处"), font, kTitleText);
  Chrome::Arrow(APainter, QPointF(1037, strip.top() + kMenuHeight / 2 + 1), 6, Chrome::Direction::Down, kTitleText);
}

void FormulaBar(QPainter& APainter, qreal ATop, const QString& ANameBox, const QString& AFormula) {
  const QRectF bar(0, ATop, WorkbookWindow::kWidth, kFormulaHeight);
  APainter.fillRect(bar, QColor(0xF3, 0xF4, 0xF6));
  Chrome::Combo(APainter, QRectF(4, ATop + 4, 92, 21), ANameBox);
  const QColor ink(0x6A, 0x72, 0x7C);
  Draw::VLine(APainter, 102, ATop + 6, ATop + 23, QColor(0xC8, 0xCD, 0xD4));
  Draw::Text(APainter, QRectF(108, ATop + 4, 18, 21), Qt::AlignCenter, QStringLiteral("×"), FontBook::Latin(14),
             QColor(0xB0, 0xB6, 0xBE));
  Draw::Text(APainter, QRectF(128, ATop + 4, 18, 21), Qt::AlignCenter, QStringLiteral("✓"), FontBook::Latin(13),
             QColor(0xB0, 0xB6, 0xBE));
  QFont fx = FontBook::Latin(13);
  fx.setItalic(true);
  Draw::Text(APainter, QRectF(148, ATop + 4, 24, 21), Qt::AlignCenter, QStringLiteral("fx"), fx, ink);
  Chrome::Edit(APainter, QRectF(176, ATop + 4, WorkbookWindow::kWidth - 180, 21), AFormula);
  Draw::HLine(APainter, 0, WorkbookWindow::kWidth, bar.bottom() - 1, QColor(0xC6, 0xCB, 0xD2));
}

void SheetTabs(QPainter& APainter, qreal ATop, const QStringList& ANames, int AActive) {
  const QRectF strip(0, ATop, WorkbookWindow::kWidth, kTabsHeight);
  APainter.fillRect(strip, QColor(0xEE, 0xF0, 0xF3));
  Draw::HLine(APainter, 0, WorkbookWindow::kWidth, ATop, QColor(0xC6, 0xCB, 0xD2));
  const QColor ink(0x6A, 0x72, 0x7C);
  Chrome::Arrow(APainter, QPointF(14, ATop + 12.5), 8, Chrome::Direction::Left, ink);
  Chrome::Arrow(APainter, QPointF(32, ATop + 12.5), 8, Chrome::Direction::Right, ink);
  const QFont font = FontBook::Ui(12);
  const QFont bold = FontBook::Ui(12, true);
  qreal x = 48;
  for (int i = 0; i < ANames.size(); ++i) {
    const bool active = i == AActive;
    const qreal width = Draw::TextWidth(ANames[i], active ? bold : font) + 28;
    const QRectF tab(x, ATop, width, kTabsHeight - 2);
    if (active) {
      APainter.fillRect(tab, Qt::white);
      Draw::HLine(APainter, tab.left(), tab.right(), tab.bottom() - 2, kAccent);
      Draw::HLine(APainter, tab.left(), tab.right(), tab.bottom() - 1, kAccent);
    }
    Draw::Text(APainter, tab, Qt::AlignCenter, ANames[i], active ? bold : font,
               active ? QColor(0x1D, 0x5E, 0x58) : QColor(0x33, 0x3A, 0x44));
    Draw::VLine(APainter, tab.right(), ATop + 5, ATop + kTabsHeight - 5, QColor(0xC6, 0xCB, 0xD2));
    x += width + 1;
  }
  // "New sheet" button, then the horizontal scroll bar.
  APainter.save();
  APainter.setPen(QPen(ink, 1.2));
  APainter.setBrush(Qt::NoBrush);
  APainter.drawEllipse(QPointF(x + 14, ATop + 12.5), 7, 7);
  APainter.drawLine(QPointF(x + 10.5, ATop + 12.5), QPointF(x + 17.5, ATop + 12.5));
  APainter.drawLine(QPointF(x + 14, ATop + 9), QPointF(x + 14, ATop + 16));
  APainter.restore();
  const qreal barLeft = 640;
  Chrome::ScrollBarH(APainter, QRectF(barLeft, ATop + 4, WorkbookWindow::kWidth - barLeft - 4, kScrollBar), 0, 170);
}

void StatusBar(QPainter& APainter, const QString& AStatus) {
  const QRectF bar(0, WorkbookWindow::kHeight - kStatusHeight, WorkbookWindow::kWidth, kStatusHeight);
  APainter.fillRect(bar, QColor(0xE4, 0xE7, 0xEB));
  Draw::HLine(APainter, 0, WorkbookWindow::kWidth, bar.top(), QColor(0xC6, 0xCB, 0xD2));
  const QColor ink(0x3A, 0x42, 0x4C);
  Draw::Text(APainter, bar.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, AStatus, FontBook::Ui(12), ink);
  // View buttons, zoom slider and zoom value.
  const qreal y = bar.center().y();
  for (int i = 0; i < 3; ++i) {
    const QRectF view(820 + 22 * i, y - 6, 14, 12);
    if (i == 0) APainter.fillRect(view.adjusted(-3, -3, 3, 3), QColor(0xC9, 0xD4, 0xDE));
    Draw::Frame(APainter, view, ink);
    Draw::HLine(APainter, view.left(), view.right(), view.top() + 4, ink);
  }
  Draw::Text(APainter, QRectF(890, bar.top(), 14, bar.height()), Qt::AlignCenter, QStringLiteral("−"),
             FontBook::Latin(13), ink);
  Draw::HLine(APainter, 906, 996, y, QColor(0x8A, 0x92, 0x9C));
  APainter.fillRect(QRectF(949, y - 6, 4, 12), ink);
  Draw::Text(APainter, QRectF(998, bar.top(), 14, bar.height()), Qt::AlignCenter, QStringLiteral("+"),
             FontBook::Latin(13), ink);
  Draw::Text(APainter, QRectF(1012, bar.top(), 36, bar.height()), Qt::AlignCenter, QStringLiteral("100%"),
             FontBook::Ui(11), ink);
}

}  // namespace

QRectF WorkbookWindow::Paint(QPainter& APainter, const Content& AContent) {
  APainter.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
  TitleBar(APainter, AContent.Title);
  MenuTabs(APainter);
  const qreal ribbonTop = kTitleHeight + kMenuHeight;
  WorkbookRibbon::Paint(APainter, QRectF(0, ribbonTop, kWidth, kRibbonHeight));
  const qreal formulaTop = ribbonTop + kRibbonHeight;
  FormulaBar(APainter, formulaTop, AContent.NameBox, AContent.Formula);
  const qreal sheetTop = formulaTop + kFormulaHeight;
  const qreal tabsTop = kHeight - kStatusHeight - kTabsHeight;
  SheetTabs(APainter, tabsTop, AContent.SheetNames, AContent.ActiveSheet);
  StatusBar(APainter, AContent.Status);
  const QRectF bar(kWidth - kScrollBar, sheetTop, kScrollBar, tabsTop - sheetTop);
  Chrome::ScrollBarV(APainter, bar, 0, 260);
  return QRectF(0, sheetTop, kWidth - kScrollBar, tabsTop - sheetTop);
}
