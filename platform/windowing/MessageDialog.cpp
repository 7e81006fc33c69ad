// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "MessageDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "Types.h"
#include "UnofferedMinimise.h"

namespace {
// The label doubles as the object name, so a button can be found by its text.
QPushButton* AddButton(QMessageBox* ABox, const char* AText, QMessageBox::ButtonRole ARole) {
  QPushButton* button = ABox->addButton(QString::fromUtf8(AText), ARole);
  button->setObjectName(QString::fromUtf8(AText));
  return button;
}
}  // namespace

// AFlags packs two choices: the low four bits pick the buttons, the next four the icon.
MessageDialog::MessageDialog(const QString& AText, const QString& ACaption, int AFlags, QWidget* AParent)
    : QMessageBox(AParent), yesNo_((AFlags & 0x0F) == MB_YESNO) {
  setObjectName(QStringLiteral("MessageBox"));
  setWindowTitle(ACaption);
  setText(AText);
  setWindowModality(Qt::ApplicationModal);
  // Emitted however the box ends, by button, Esc or close.
  connect(this, &QDialog::finished, this, [this] { answered_ = true; });
  if ((AFlags & 0xF0) == MB_ICONINFORMATION) setIcon(QMessageBox::Information);
  if (yesNo_) {
    yes_ = AddButton(this, "是(Y)", QMessageBox::YesRole);
    no_ = AddButton(this, "否(N)", QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(yes_));
    // Neither Esc nor the close button answers a question.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
  } else {
    ok_ = AddButton(this, "确定", QMessageBox::AcceptRole);
    setDefaultButton(static_cast<QPushButton*>(ok_));
    setEscapeButton(ok_);
  }
}

int MessageDialog::Answer() const {
  if (!yesNo_) return IDOK;
  // Before a click clickedButton() is null, which reads as IDNO: ask Answered() first.
  return clickedButton() == yes_ ? IDYES : IDNO;
}

void MessageDialog::keyPressEvent(QKeyEvent* AEvent) {
  if (yesNo_) {
    // Swallowed, since QMessageBox takes a lone NoRole button as its escape button and Esc would
    // answer No.
    if (AEvent->key() == Qt::Key_Escape) return;
    // click() takes the same path as the mouse, so clickedButton() is set for Answer().
    if (AEvent->key() == Qt::Key_Y) return yes_->click();
    if (AEvent->key() == Qt::Key_N) return no_->click();
  }
  QMessageBox::keyPressEvent(AEvent);
}

void MessageDialog::closeEvent(QCloseEvent* AEvent) {
  // A window manager can still ask to close; until a button is clicked the question stays up.
  if (yesNo_ && !clickedButton()) {
    AEvent->ignore();
    return;
  }
  QMessageBox::closeEvent(AEvent);
}

void MessageDialog::changeEvent(QEvent* AEvent) {
  QMessageBox::changeEvent(AEvent);
  if (AEvent->type() == QEvent::WindowStateChange) UndoUnofferedMinimise(this);
}
