// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "UserInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Control.h"

namespace harness {

void ClickAt(QWidget* AWindow, const QPoint& APoint, Qt::MouseButton AButton) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr) QTest::mouseClick(handle, AButton, {}, APoint);
}

void ClickCentre(QWidget* AWidget) {
  if (!AWidget) return;
  QWidget* window = AWidget->window();
  ClickAt(window, AWidget->mapTo(window, AWidget->rect().center()));
}

void Click(const TControl* AControl) {
  if (AControl) ClickCentre(AControl->Widget());
}

void PressKey(QWidget* AWindow, Qt::Key AKey, Qt::KeyboardModifiers AModifiers) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr) QTest::keyClick(handle, AKey, AModifiers);
}

namespace {
// The platform drops the window manager's close request for a window under a modal one.
bool BlockedByModal(const QWidget* AWindow) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  for (const QWidget* w = AWindow; w; w = w->parentWidget())
    if (w == modal) return false;
  return true;
}
}  // namespace

void RequestClose(QWidget* AWindow) {
  if (!AWindow || BlockedByModal(AWindow)) return;
  // A close event sent to the native window takes the same road as the window manager's
  // request: the widget sees a spontaneous close, unlike QWidget::close().
  if (QWindow* handle = AWindow->windowHandle()) {
    QCloseEvent event;
    QCoreApplication::sendEvent(handle, &event);
  }
}

}  // namespace harness
