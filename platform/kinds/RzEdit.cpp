// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "RzEdit.h"

#include <QLineEdit>
#include <QPainter>

#include "Colors.h"
#include "PixelGrid.h"

namespace {
// The line edit with the flat one-pixel frame drawn over its edge.
class FramedLineEdit : public QLineEdit {
public:
  FramedLineEdit() { setFrame(false); }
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
    DrawFrameLines(painter, rect(), color_);
  }

private:
  bool visible_ = false;
  QColor color_;
};
}  // namespace

TRzEdit::TRzEdit(TWinControl* AParent, const std::string& AName)
    : TControl(nullptr, AParent, AName, TControlLayer::Button, new FramedLineEdit),
      edit_(static_cast<QLineEdit*>(Widget())) {
  SetColor(clWindow);
}

void TRzEdit::SetText(const std::string& AValue) { edit_->setText(QString::fromStdString(AValue)); }

std::string TRzEdit::Text() const { return edit_->text().toStdString(); }

std::string TRzEdit::DisplayText() const { return edit_->displayText().toStdString(); }

void TRzEdit::SetFrameVisible(bool AValue) { SetProperty(frameVisible_, AValue); }

void TRzEdit::SetFrameColor(TColor AValue) { SetProperty(frameColor_, AValue); }

void TRzEdit::SetPasswordChar(char32_t AValue) {
  if (passwordChar_ == AValue) return;
  passwordChar_ = AValue;
  edit_->setEchoMode(AValue ? QLineEdit::Password : QLineEdit::Normal);
  Changed();
}

void TRzEdit::Changed() {
  // Qt takes the mask character from the style, so the box gets a style sheet of its own; it
  // holds the colours too, as a sheet overrides the palette. Disabled, the box is read-only by
  // nature and shows greyed text on a button-coloured face.
  const auto name = [](TColor AColor) { return ToQColor(AColor).name(); };
  QString sheet =
      QStringLiteral(
          "QLineEdit { border: none; padding: 1px 2px; background: %1; color: %2; %3}"
          " QLineEdit:disabled { background: %4; color: %5; }")
          .arg(name(Color()), name(Font().Color),
               passwordChar_ ? QStringLiteral("lineedit-password-character: %1; ").arg(static_cast<uint>(passwordChar_))
                             : QString(),
               name(clBtnFace), name(clGrayText));
  if (edit_->styleSheet() != sheet) edit_->setStyleSheet(sheet);
  static_cast<FramedLineEdit*>(edit_)->SetFrame(frameVisible_, ToQColor(frameColor_));
}

void TRzEdit::EnabledChanged() { edit_->update(); }
