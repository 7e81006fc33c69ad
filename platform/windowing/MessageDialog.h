// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the modal message box behind Application.MessageBox.
#include <QMessageBox>

class MessageDialog : public QMessageBox {
public:
  MessageDialog(const QString& AText, const QString& ACaption, int AFlags, QWidget* AParent);
  // Runs the box modally; IDOK, IDYES or IDNO.
  int Run();

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  bool yesNo_;
  QAbstractButton* yes_ = nullptr;
  QAbstractButton* no_ = nullptr;
  QAbstractButton* ok_ = nullptr;
};
