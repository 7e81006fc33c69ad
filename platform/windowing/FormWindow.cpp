// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "Colors.h"
#include "ModalBlock.h"
#include "KeyRepeat.h"
#include "System.h"
#include "UnofferedMinimise.h"

FormWindow::FormWindow(WindowHost* AHost) : QWidget(nullptr), host_(AHost) {}

bool FormWindow::event(QEvent* AEvent) {
  if (host_) return QWidget::event(AEvent);
  // Its form is gone: nothing is served any more (calls queued for the form included) but the
  // window's own end.
  return AEvent->type() == QEvent::DeferredDelete && QObject::event(AEvent);
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(host_->Color()));
}

void FormWindow::closeEvent(QCloseEvent* AEvent) {
  // The window system's close request; the form decides (and hides itself) on its own terms.
  AEvent->ignore();
  host_->CloseRequested();
}

void FormWindow::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (windowHandle() == watched_) return;
  watched_ = windowHandle();
  watched_->installEventFilter(this);
  connect(watched_, &QWindow::windowStateChanged, this, [this](Qt::WindowState AState) { StatesRequested(AState); });
}

bool FormWindow::eventFilter(QObject* AObject, QEvent* AEvent) {
  if (AObject != watched_) return QWidget::eventFilter(AObject, AEvent);
  if (AEvent->type() == QEvent::FocusIn) BringUpModalWindowOver(this, true);
  // Back on the screen (restored by a taskbar, which may hand the keyboard straight to the modal
  // window), or on it while the modal window is minimised (a window manager that minimises a
  // dialog alone leaves its owner up, shut out, and activating the owner does not bring the
  // dialog back): the modal window comes up with it. Any other exposure (another program's window
  // moved off this one) leaves the stacking alone.
  if (AEvent->type() == QEvent::Expose) {
    const bool back = watched_->isExposed() && !onScreen_;
    onScreen_ = watched_->isExposed();
    if (back || (onScreen_ && ModalWindowMinimisedOver(this))) BringUpModalWindowOver(this, false);
  }
  return QWidget::eventFilter(AObject, AEvent);
}

bool FormWindow::nativeEvent(const QByteArray& AEventType, void* AMessage, qintptr* AResult) {
  if (host_ && KeyboardArrives(AEventType, AMessage)) BringUpModalWindowOver(this, true);
  return QWidget::nativeEvent(AEventType, AMessage, AResult);
}

void FormWindow::StatesRequested(Qt::WindowState AState) {
  const bool fillsScreen = AState == Qt::WindowMaximized || AState == Qt::WindowFullScreen;
  if (!fillsScreen || sizeFreed_ || minimumSize() != maximumSize()) return;
  sizeFreed_ = true;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FormWindow::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() != QEvent::WindowStateChange) return;
  UndoUnofferedMinimise(this);
  if (!sizeFreed_) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  sizeFreed_ = false;
  setFixedSize(host_->ClientWidth(), host_->ClientHeight());
}

void FormWindow::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
    host_->EscapePressed();
    return;
  }
  if (AEvent->key() == Qt::Key_F4 && (AEvent->modifiers() & Qt::AltModifier)) {
    host_->CloseRequested();
    return;
  }
  // Enter or Space that no focused button took goes to the control the cue marks.
  if (AEvent->modifiers() == Qt::NoModifier || AEvent->modifiers() == Qt::KeypadModifier) {
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
      if (!RepeatsHeldKey(*AEvent)) host_->PressLiveControl();
      return;
    }
    if (AEvent->key() == Qt::Key_Space) {
      if (!RepeatsHeldKey(*AEvent)) spaceDown_ = true;
      return;
    }
  }
  QWidget::keyPressEvent(AEvent);
}

void FormWindow::keyReleaseEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Space && !AEvent->isAutoRepeat() && spaceDown_) {
    spaceDown_ = false;
    host_->PressLiveControl();
    return;
  }
  QWidget::keyReleaseEvent(AEvent);
}
