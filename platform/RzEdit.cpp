/*
 * Wraps a Qt line edit as a control of the framework. The setters store a value and call Changed,
 * which pushes colours and frame to the widget in one go; text and password mask go straight to
 * the widget.
 */
#include "RzEdit.h"

#include <QLineEdit>
#include <QPainter>

#include "QtBridge.h"

namespace {
// The line edit with the flat one-pixel frame drawn over its edge.
class FramedLineEdit : public QLineEdit {
public:
  FramedLineEdit() {
    // The style's own frame is off, and the margins keep the text clear of the line painted over
    // the edge.
    setFrame(false);
    setTextMargins(2, 1, 2, 1);
  }
  void SetFrame(bool AVisible, const QColor& AColor) {
    visible_ = AVisible;
    color_ = AColor;
    update();
  }

protected:
  void paintEvent(QPaintEvent* AEvent) override {
    QLineEdit::paintEvent(AEvent);
    if (!visible_) return;
    QPainter painter(this);
    painter.setPen(color_);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so 243 by 21 is drawn as
    // 242 by 20; otherwise the right and bottom lines would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

private:
  bool visible_ = false;
  QColor color_;
};
}  // namespace

TRzEdit::TRzEdit(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Button, new FramedLineEdit),
      edit_(static_cast<QLineEdit*>(Widget())) {
  edit_->setAutoFillBackground(true);
  SetColor(clWindow);
  Changed();
}

void TRzEdit::SetText(const std::string& AValue) { edit_->setText(QString::fromStdString(AValue)); }

std::string TRzEdit::Text() const { return edit_->text().toStdString(); }

// What is seen on screen: with '*' as the mask, "ab" comes back as "**", while Text still returns
// "ab".
std::string TRzEdit::DisplayText() const { return edit_->displayText().toStdString(); }

void TRzEdit::SetFrameVisible(bool AValue) {
  if (frameVisible_ == AValue) return;
  frameVisible_ = AValue;
  Changed();
}

void TRzEdit::SetFrameColor(TColor AValue) {
  if (frameColor_ == AValue) return;
  frameColor_ = AValue;
  Changed();
}

// Zero returns to plain text and clears the style sheet. The character is passed as its code
// point, so '*' is written as 42.
void TRzEdit::SetPasswordChar(char32_t AValue) {
  // Qt takes the mask character from the style; a one-line style sheet sets it for this box only.
  edit_->setEchoMode(AValue ? QLineEdit::Password : QLineEdit::Normal);
  edit_->setStyleSheet(AValue ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(static_cast<uint>(AValue))
                              : QString());
}

void TRzEdit::Changed() {
  // A disabled box is read-only by nature; it shows greyed text on a button-coloured face.
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQColor(Color()));
  palette.setColor(QPalette::Text, ToQColor(Font().Color));
  palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
  palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
  // The widget fills its background with the Window role, so it has to match Base, or the margins
  // could show another colour.
  palette.setColor(QPalette::Window, palette.color(QPalette::Base));
  palette.setColor(QPalette::Disabled, QPalette::Window, ToQColor(clBtnFace));
  edit_->setPalette(palette);
  // The cast holds because the constructor creates edit_ as a FramedLineEdit.
  static_cast<FramedLineEdit*>(edit_)->SetFrame(frameVisible_, ToQColor(frameColor_));
}

// The palette already carries both sets of colours, so a repaint is enough for the new state.
void TRzEdit::EnabledChanged() { edit_->update(); }
