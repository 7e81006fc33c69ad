#include "ModalBlock.h"

#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

bool ShutOutByModalWindow(const QWidget* AWidget) {
  if (!AWidget->isVisible()) return true;
  QWindow* window = AWidget->window()->windowHandle();
  return window && QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}
