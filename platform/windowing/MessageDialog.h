// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the modal message box behind Application.MessageBox. It runs no loop of its own:
// shown, it is modal, and finished() says it was answered.
#include <QMessageBox>

class MessageDialog : public QMessageBox {
public:
  MessageDialog(const QString& AText, const QString& ACaption, int AFlags, QWidget* AParent);
  bool Answered() const { return answered_; }
  // Once answered: IDOK, IDYES or IDNO.
  int Answer() const;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  bool yesNo_;
  bool answered_ = false;
  QAbstractButton* yes_ = nullptr;
  QAbstractButton* no_ = nullptr;
  QAbstractButton* ok_ = nullptr;
};
