#include "UnofferedMinimise.h"

#include <QPointer>
#include <QWidget>

#include "FocusReturn.h"
#include "ModalBlock.h"

void UndoUnofferedMinimise(QWidget* AWindow) {
  if (!AWindow->isMinimized() || (AWindow->windowFlags() & Qt::WindowMinimizeButtonHint)) return;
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
