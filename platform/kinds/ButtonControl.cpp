#include "ButtonControl.h"

#include <QPainter>
#include <QWidget>

#include "ButtonFace.h"
#include "Colors.h"
#include "Form.h"
#include "Gradient.h"
#include "PaintCache.h"

struct TButtonControl::FaceCache {
  PaintCache Looks;
};

TButtonControl::TButtonControl(TWinControl* AParent, const std::string& AName)
    : TClickableControl(AParent, AName), faces_(std::make_shared<FaceCache>()) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

bool TButtonControl::Focused() const { return Widget()->hasFocus(); }

void TButtonControl::Click() {
  if (!EffectivelyEnabled() || !Widget()->isVisible()) return;
  TControl::Click();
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
  if (AQtKey != Qt::Key_Space || !Pressed()) return;
  AHandled = true;
  SetPressed(false);
  Click();
}

void TButtonControl::Changed() {
  faces_->Looks.Clear();
  TControl::Changed();
}

void TButtonControl::PaintFace(QPainter& APainter, TColor AFace, TColor AFrame, bool AHotTrack) {
  const ButtonLook look = LookOf(EffectivelyEnabled(), Pressed(), AHotTrack && Hot());
  faces_->Looks.Draw(APainter, static_cast<int>(look), QSize(Width(), Height()),
                     [=](QPainter& painter, const QSize& size) {
                       DrawButtonFace(painter, QRect(QPoint(0, 0), size), ToQColor(AFace), ToQColor(AFrame),
                                      Mix(ToQColor(clHighlight), Qt::white, 0.45), look);
                     });
}

void TButtonControl::PaintFocus(QPainter& APainter, int AInset) {
  if (Focused()) DrawFocusRect(APainter, QRect(AInset, AInset, Width() - 2 * AInset, Height() - 2 * AInset));
}
