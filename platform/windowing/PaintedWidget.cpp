// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PaintedWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PaintedWidget::PaintedWidget(ControlHost* AHost, QWidget* AParent) : QWidget(AParent), host_(AHost) {}

void PaintedWidget::paintEvent(QPaintEvent* AEvent) {
  QPainter painter(this);
  // What is to be painted, as the clip the toolkit applies anyway: a control can skip the rest.
  painter.setClipRegion(AEvent->region());
  host_->Paint(painter);
}

void PaintedWidget::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  if (AEvent->button() != Qt::LeftButton || !host_->HitTest(pos)) {
    AEvent->ignore();
    return;
  }
  pressed_ = true;
  host_->MouseDown(pos);
}

void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  // A second click of a double click counts as another press, as on the original platform.
  mousePressEvent(AEvent);
}

void PaintedWidget::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !pressed_) {
    AEvent->ignore();
    return;
  }
  // Cleared before the host is called, so whatever MouseUp sets off finds the press already over.
  pressed_ = false;
  const QPoint pos = AEvent->position().toPoint();
  // Qt sends the release here even when the pointer has left: on a widget 100 wide, x = 120
  // reports false.
  host_->MouseUp(pos, rect().contains(pos) && host_->HitTest(pos));
}

void PaintedWidget::enterEvent(QEnterEvent*) { host_->MouseEnter(); }

void PaintedWidget::leaveEvent(QEvent*) { host_->MouseLeave(); }

void PaintedWidget::keyPressEvent(QKeyEvent* AEvent) {
  bool handled = false;
  // Repeats of a held Space are left unhandled; other keys repeat through to the host.
  if (!AEvent->isAutoRepeat() || AEvent->key() != Qt::Key_Space) host_->KeyPress(AEvent->key(), handled);
  if (!handled) AEvent->ignore();
}

void PaintedWidget::keyReleaseEvent(QKeyEvent* AEvent) {
  bool handled = false;
  if (!AEvent->isAutoRepeat()) host_->KeyRelease(AEvent->key(), handled);
  if (!handled) AEvent->ignore();
}

bool PaintedWidget::event(QEvent* AEvent) {
  if (!host_) return QObject::event(AEvent);
  if (AEvent->type() == QEvent::WindowBlocked) host_->WindowBlocked();
  return QWidget::event(AEvent);
}

void PaintedWidget::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) {
    // A control disabled while held down forgets the press, so the later release is ignored.
    if (!isEnabled()) pressed_ = false;
    host_->EnabledChanged();
  }
  QWidget::changeEvent(AEvent);
}
