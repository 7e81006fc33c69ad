// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Run in the sanitizer build only: an object of ours made inside a call of the toolkit's
// accessibility and then lost must be reported as a leak, whatever lsan.supp suppresses.
#include <QAccessible>
#include <QWidget>

#include "Application.h"
#include "Types.h"

int main() {
  Application->Initialize();
  QAccessible::installFactory([](const QString&, QObject* AObject) -> QAccessibleInterface* {
    if (AObject->objectName() == QStringLiteral("leak-probe")) new TFont{"Tahoma", 11};
    return nullptr;
  });
  QWidget widget;
  widget.setObjectName(QStringLiteral("leak-probe"));
  QAccessible::queryAccessibleInterface(&widget);
  return 0;
}
