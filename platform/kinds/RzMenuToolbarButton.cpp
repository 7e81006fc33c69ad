// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzMenuToolbarButton.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "ButtonFace.h"
#include "Colors.h"
#include "FontMap.h"
#include "Gradient.h"
#include "PictureEffects.h"
#include "Pictures.h"
#include "PixelGrid.h"
#include "PopupMenu.h"

namespace {
// Runs a flat toolbar button that lays out a glyph, a caption and an arrow as one centred row and
// can drop a menu. Without a menu, press and release go to the base class. With one, the press
// calls Click, which marks the button pressed and pops the menu up, and the menu's aboutToHide
// signal clears that mark. Paint hands Render to PaintButtonLook, which supplies the size and look
// to draw.
constexpr int ArrowWidth = 7, ArrowGap = 3;
}  // namespace

TRzMenuToolbarButton::TRzMenuToolbarButton(TWinControl* AParent, const std::string& AName)
    : TClickableControl(AParent, AName) {
  Widget()->setFocusPolicy(Qt::NoFocus);
}

void TRzMenuToolbarButton::SetGlyph(const TPicture& APicture) {
  glyph_ = APicture;
  SetDescription(APicture.Description);
  Changed();
}

void TRzMenuToolbarButton::SetDropDownMenu(TPopupMenu* AMenu) {
  if (menu_ == AMenu) return;
  // Drops the handler tied to this widget on the old menu; left connected, that menu would still
  // release the button when it closes.
  if (menu_) QObject::disconnect(menu_->Menu(), &QMenu::aboutToHide, Widget(), nullptr);
  SetReference(menu_, AMenu);
  if (!menu_) return;
  // The button stays down while its menu is open.
  QObject::connect(menu_->Menu(), &QMenu::aboutToHide, Widget(), [this] { SetPressed(false); });
}

void TRzMenuToolbarButton::Notification(TComponent* AComponent, TOperation AOperation) {
  // The menu is not owned here, so the pointer is cleared when the menu goes away. Nothing drawn
  // depends on it, so no repaint is asked for.
  if (AOperation == opRemove && AComponent == menu_) menu_ = nullptr;
}

void TRzMenuToolbarButton::SetShowArrow(bool AValue) { SetProperty(showArrow_, AValue); }

void TRzMenuToolbarButton::SetSpacing(int AValue) { SetProperty(spacing_, AValue); }

void TRzMenuToolbarButton::Click() {
  if (!menu_) {
    TControl::Click();
    return;
  }
  if (!Clickable()) return;
  // Set before the menu opens, so that the aboutToHide handler, which clears it, cannot run first
  // and leave the button stuck down.
  SetPressed(true);
  const QPoint below = Widget()->mapToGlobal(QPoint(0, Height()));
  menu_->Popup(below.x(), below.y());
}

void TRzMenuToolbarButton::MouseDown(const QPoint& APoint) {
  if (menu_)
    Click();  // the menu drops down on the press, as menus do
  else
    TClickableControl::MouseDown(APoint);
}

void TRzMenuToolbarButton::MouseUp(const QPoint& APoint, bool AInside) {
  // With a menu the press has already done the click, so the release is ignored and the button
  // stays down until the menu hides.
  if (!menu_) TClickableControl::MouseUp(APoint, AInside);
}

void TRzMenuToolbarButton::Paint(QPainter& APainter) {
  PaintButtonLook(APainter, true, [this](QPainter& APainterOn, const QSize& ASize, ButtonLook ALook) {
    Render(APainterOn, ASize, ALook);
  });
}

void TRzMenuToolbarButton::Render(QPainter& APainter, const QSize& ASize, ButtonLook ALook) const {
  const QRect all(QPoint(0, 0), ASize);
  if (ALook == ButtonLook::Hot || ALook == ButtonLook::Pressed) {
    // Flat until the mouse comes: a light veil when hot, a dark one while down.
    const QColor veil = ALook == ButtonLook::Hot ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 60);
    APainter.fillRect(all, veil);
    DrawFrameLines(APainter, all, QColor(255, 255, 255, ALook == ButtonLook::Hot ? 140 : 90));
  }
  const bool disabled = ALook == ButtonLook::Disabled;
  const int shift = ALook == ButtonLook::Pressed ? 1 : 0;
  const qreal ratio = APainter.device()->devicePixelRatioF();
  QPixmap glyph = PictureHolder(PictureHolder::Shared, glyph_.Resource).At(ratio);
  // Layout works in logical pixels: a 32-pixel pixmap with a device pixel ratio of 2 counts as 16
  // wide.
  const QSize glyphSize = glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize();
  if (disabled && !glyph.isNull()) glyph = RenderedPicture(glyph.toImage(), glyphSize, ratio, true, 0);

  const QFont font = ToQFont(Font());
  const QString text = QString::fromStdString(Caption());
  const int textWidth = text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text);
  int content = glyphSize.width() + textWidth;
  // The gap belongs between glyph and text, so it counts only when both are there; the step after
  // drawing the glyph follows the same rule.
  if (!glyph.isNull() && textWidth) content += spacing_;
  if (showArrow_) content += ArrowGap + ArrowWidth;
  // With a 16-pixel glyph, 40 of text, spacing 4 and the arrow's 3 + 7, the content is 70 wide and
  // starts at 15 on a 100-pixel button, or at 16 while pressed.
  int x = (ASize.width() - content) / 2 + shift;
  const int middle = ASize.height() / 2 + shift;

  if (!glyph.isNull()) {
    APainter.drawPixmap(x, middle - glyphSize.height() / 2, glyph);
    x += glyphSize.width() + (textWidth ? spacing_ : 0);
  }
  const QColor color = disabled ? ToQColor(clGrayText) : ToQColor(Font().Color);
  if (textWidth) {
    APainter.setFont(font);
    const QRect textRect(x, shift, textWidth, ASize.height());
    if (disabled) {
      // The light copy goes first, one pixel down and right, so the grey text drawn next lies over
      // it and looks engraved.
      APainter.setPen(ToQColor(clBtnHighlight));
      APainter.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    APainter.setPen(color);
    APainter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    x += textWidth;
  }
  if (showArrow_) {
    // Dividing by 2.0 keeps the half pixel: the tip lies 3.5, not 3, right of the arrow's left
    // edge, midway between the two upper corners.
    const QPointF tip(x + ArrowGap + ArrowWidth / 2.0, middle + 2);
    const QPointF triangle[] = {tip + QPointF(-ArrowWidth / 2.0, -3.5), tip + QPointF(ArrowWidth / 2.0, -3.5), tip};
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(color);
    APainter.drawPolygon(triangle, 3);
  }
}
