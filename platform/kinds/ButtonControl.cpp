// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ButtonControl.h"

#include <QPainter>
#include <QWidget>

#include "ButtonFace.h"
#include "Colors.h"
#include "Form.h"
#include "Gradient.h"

TButtonControl::TButtonControl(TWinControl* AParent, const std::string& AName) : TClickableControl(AParent, AName) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

bool TButtonControl::Focused() const { return Widget()->hasFocus(); }

void TButtonControl::Click() {
  if (!Clickable()) return;
  TControl::Click();
  // Read after OnClick has run, so a value the handler sets already counts for this click.
  if (modalResult_ != mrNone)
    if (TForm* form = Form()) form->SetModalResult(modalResult_);
}

void TButtonControl::KeyPress(int AQtKey, bool& AHandled) {
  switch (AQtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      AHandled = true;
      Click();
      break;
    case Qt::Key_Space:
      // Like a native button: Space presses on the way down and clicks on the way up.
      AHandled = true;
      SetPressed(true);
      break;
    default:
      break;
  }
}

void TButtonControl::KeyRelease(int AQtKey, bool& AHandled) {
  // A Space release that finds the button up, as when the key went down in another control, is
  // left unhandled.
  if (AQtKey != Qt::Key_Space || !Pressed()) return;
  AHandled = true;
  SetPressed(false);
  Click();
}

void TButtonControl::PaintFace(QPainter& APainter, TColor AFace, TColor AFrame, bool AHotTrack) {
  PaintButtonLook(APainter, AHotTrack, [=](QPainter& APainterOn, const QSize& ASize, ButtonLook ALook) {
    DrawButtonFace(APainterOn, QRect(QPoint(0, 0), ASize), ToQColor(AFace), ToQColor(AFrame),
                   Mix(ToQColor(clHighlight), Qt::white, 0.45), ALook);
  });
}

void TButtonControl::PaintFocus(QPainter& APainter, int AInset) {
  // The inset comes off both sides: a button 75 pixels wide with inset 4 gets a rectangle 67 wide.
  if (Focused()) DrawFocusRect(APainter, QRect(AInset, AInset, Width() - 2 * AInset, Height() - 2 * AInset));
}
