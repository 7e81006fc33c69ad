/*
 * Passes a top-level window's colour, close requests and two of its keys on to the form, which
 * decides what follows.
 */
#include "FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "Colors.h"
#include "Form.h"

FormWindow::FormWindow(TForm* AForm) : QWidget(nullptr), form_(AForm) {}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(form_->Color()));
}

void FormWindow::closeEvent(QCloseEvent* AEvent) {
  // The window system's close request; the form decides (and hides itself) on its own terms.
  AEvent->ignore();
  form_->CloseRequested();
}

void FormWindow::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
    form_->EscapePressed();
    return;
  }
  // Other modifiers may be held together with Alt here, while Escape above counts only with none;
  // the remaining keys go to QWidget.
  if (AEvent->key() == Qt::Key_F4 && (AEvent->modifiers() & Qt::AltModifier)) {
    form_->CloseRequested();
    return;
  }
  QWidget::keyPressEvent(AEvent);
}
