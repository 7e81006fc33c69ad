// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "UnofferedMinimise.h"

#include <QPointer>
#include <QWidget>

#include "FocusReturn.h"
#include "ModalBlock.h"
#include "System.h"

void UndoUnofferedMinimise(QWidget* AWindow) {
  if (!AWindow->isMinimized() || (AWindow->windowFlags() & Qt::WindowMinimizeButtonHint)) return;
  // Where a taskbar always shows the windows, a minimise is the user's own, with a sure way back.
  if (MinimisedWindowsStayReachable()) return;
  // After the state change: the window system is still busy minimising.
  QMetaObject::invokeMethod(
      AWindow,
      [window = QPointer<QWidget>(AWindow)] {
        if (!window || !window->isVisible() || !window->isMinimized()) return;
        if (ShutOutByModalWindow(window)) {
          RestoreMinimised(window);
          BringUpModalWindowOver(window, true);
        } else {
          ReturnFocusTo(window);
        }
      },
      Qt::QueuedConnection);
}
