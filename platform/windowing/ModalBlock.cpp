#include "ModalBlock.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

bool ShutOutByModalWindow(const QWidget* AWidget) {
  if (!AWidget->isVisible()) return true;
  QWindow* window = AWidget->window()->windowHandle();
  return window && QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

void BringUpModalWindowOver(QWidget* AWindow, bool AActivate) {
  QWindow* window = AWindow->windowHandle();
  QWindow* blocking = nullptr;
  if (!window || !QGuiApplicationPrivate::instance()->isWindowBlocked(window, &blocking) || !blocking) return;
  if (!AActivate && !window->isExposed()) return;  // the exposure that tells of leaving the screen
  // After the event that asked: the window system is still busy with the window below.
  QMetaObject::invokeMethod(
      blocking,
      [blocking = QPointer<QWindow>(blocking), AActivate] {
        if (!blocking || !blocking->isVisible()) return;
        if (blocking->windowStates() & Qt::WindowMinimized) blocking->showNormal();
        blocking->raise();
        if (AActivate) blocking->requestActivate();
      },
      Qt::QueuedConnection);
}

void RestoreMinimised(QWidget* AWindow) {
  for (QWidget* window = AWindow ? AWindow->window() : nullptr; window;
       window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
    if (window->isVisible() && window->isMinimized()) window->showNormal();
}
