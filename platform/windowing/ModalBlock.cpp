// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ModalBlock.h"

#include <QPointer>
#include <QWidget>
#include <QGuiApplication>
#include <QWindow>

namespace {
// Every modal window of the program is application-modal: the innermost one shuts out every
// window but itself and those that belong to it.
QWindow* BlockingModalWindow(const QWindow* AWindow) {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!AWindow || !modal || modal == AWindow || modal->isAncestorOf(AWindow, QWindow::IncludeTransients))
    return nullptr;
  return modal;
}
}  // namespace

bool ShutOutByModalWindow(const QWidget* AWidget) {
  if (!AWidget->isVisible()) return true;
  return BlockingModalWindow(AWidget->window()->windowHandle()) != nullptr;
}

bool ModalWindowMinimisedOver(const QWidget* AWindow) {
  const QWindow* blocking = BlockingModalWindow(AWindow->windowHandle());
  return blocking && (blocking->windowStates() & Qt::WindowMinimized);
}

void BringUpModalWindowOver(QWidget* AWindow, bool AActivate) {
  QWindow* blocking = BlockingModalWindow(AWindow->windowHandle());
  if (!blocking) return;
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
