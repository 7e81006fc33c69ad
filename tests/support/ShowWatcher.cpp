// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ShowWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace harness {

// Filters the application's events for as long as the object lives and passes each window that
// gets a Show event to the callback.
ShowWatcher::ShowWatcher(std::function<void(QWidget*)> AOnShow) : onShow_(std::move(AOnShow)) {
  qApp->installEventFilter(this);
}

ShowWatcher::~ShowWatcher() { qApp->removeEventFilter(this); }

bool ShowWatcher::eventFilter(QObject* AObject, QEvent* AEvent) {
  if (AEvent->type() == QEvent::Show && AObject->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(AObject);
    if (widget->isWindow()) onShow_(widget);
  }
  // False lets the event go on to its receiver.
  return false;
}

}  // namespace harness
