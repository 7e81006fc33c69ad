#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "Colors.h"
#include "Form.h"
#include "ModalBlock.h"
#include "System.h"
#include "UnofferedMinimise.h"

FormWindow::FormWindow(TForm* AForm) : QWidget(nullptr), form_(AForm) {}

bool FormWindow::event(QEvent* AEvent) { return form_ ? QWidget::event(AEvent) : QObject::event(AEvent); }

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(form_->Color()));
}

void FormWindow::closeEvent(QCloseEvent* AEvent) {
  // The window system's close request; the form decides (and hides itself) on its own terms.
  AEvent->ignore();
  form_->CloseRequested();
}

void FormWindow::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (windowHandle() == watched_) return;
  watched_ = windowHandle();
  watched_->installEventFilter(this);
  connect(watched_, &QWindow::windowStateChanged, this, [this](Qt::WindowState AState) { StatesRequested(AState); });
}

bool FormWindow::eventFilter(QObject* AObject, QEvent* AEvent) {
  // A window already on the screen hears of a fresh exposure as a paint event of its window.
  const QEvent::Type type = AEvent->type();
  if (AObject == watched_ && (type == QEvent::FocusIn || type == QEvent::Expose || type == QEvent::Paint))
    BringUpModalWindowOver(this, type == QEvent::FocusIn);
  return QWidget::eventFilter(AObject, AEvent);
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
  setFixedSize(form_->Width(), form_->Height());
}

void FormWindow::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
    form_->EscapePressed();
    return;
  }
  if (AEvent->key() == Qt::Key_F4 && (AEvent->modifiers() & Qt::AltModifier)) {
    form_->CloseRequested();
    return;
  }
  // Enter or Space that no focused button took goes to the control the cue marks.
  if (AEvent->modifiers() == Qt::NoModifier || AEvent->modifiers() == Qt::KeypadModifier) {
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
      if (!RepeatsHeldKey(*AEvent)) form_->PressLiveControl();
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
    form_->PressLiveControl();
    return;
  }
  QWidget::keyReleaseEvent(AEvent);
}
