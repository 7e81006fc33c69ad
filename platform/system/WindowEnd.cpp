// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "WindowEnd.h"

#include <QTimer>
#include <QWidget>

#include "SystemChoices.h"

void EndTopLevelWindow(QWidget* AWindow) {
  AWindow->hide();
  switch (ChoicesInForce().windowEnd) {
    case WindowEnd::WhenEventDone:
      AWindow->deleteLater();
      return;
    case WindowEnd::AfterAMoment:
      // The timer is an object of its own, which calls deleteLater on the window directly.
      QTimer::singleShot(WindowEndMoment, AWindow, &QObject::deleteLater);
      return;
  }
}
