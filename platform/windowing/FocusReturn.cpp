// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "FocusReturn.h"

#include <QApplication>

#include "FormWindow.h"
#include "ModalBlock.h"

QWidget* WindowWithKeyboard(QWidget* AFallback) {
  QWidget* active = QApplication::activeWindow();
  // An active window that is already hidden is passed over for the modal one.
  if (active && active->isVisible()) return active;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return AFallback;
}

void ReturnFocusTo(QWidget* AWindow) {
  // Without a window manager nobody else would: the keyboard would go nowhere.
  if (!AWindow || !AWindow->isVisible()) return;
  RestoreMinimised(AWindow);
  auto* formWindow = dynamic_cast<FormWindow*>(AWindow);
  if (formWindow && formWindow->Host())
    formWindow->Host()->SetFocus();
  else
    AWindow->activateWindow();
}
