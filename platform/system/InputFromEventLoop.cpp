// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "InputFromEventLoop.h"

#include <QCoreApplication>

#include "SystemChoices.h"

namespace {
bool IsButtonOrKey(QEvent::Type AType) {
  switch (AType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
  }
}

class InputFromEventLoop : public QObject {
public:
  // The copy comes back from the queue no longer spontaneous, and goes on. The window it is for
  // still checks whether a modal window opened meanwhile (by the click before) keeps the user
  // from it, so a quick second click can neither reach it nor repeat a step.
  bool eventFilter(QObject* AReceiver, QEvent* AEvent) override {
    if (!AEvent->spontaneous() || !AReceiver->isWindowType() || !IsButtonOrKey(AEvent->type())) return false;
    if (ChoicesInForce().input != InputDelivery::FromEventLoop) return false;
    QCoreApplication::postEvent(AReceiver, AEvent->clone());
    return true;
  }
};
}  // namespace

void InstallInputDelivery() {
  static InputFromEventLoop filter;
  QCoreApplication::instance()->installEventFilter(&filter);
}
