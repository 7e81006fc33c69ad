// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include "AccessibleApplication.h"
#include "AccessibleControls.h"
#include "FormWindow.h"
#include "System.h"

namespace {
bool assumed = false;

// The bridge to the accessibility bus comes up after the first window may have shown: that
// window's keyboard goes to its live control then, as it would have with a reader there from the start.
class FocusOnActivation : public QAccessible::ActivationObserver {
public:
  void accessibilityActiveChanged(bool AActive) override {
    if (!AActive || !AssistiveTechnologyActive()) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
          QWidget* top = QApplication::activeModalWidget();
          auto* window = dynamic_cast<FormWindow*>(top ? top : QApplication::activeWindow());
          if (window && window->Host()) window->Host()->SetFocus();
        },
        Qt::QueuedConnection);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* AObject) {
  if (AObject == qApp) return new AccessibleApplication;
  auto* widget = qobject_cast<QWidget*>(AObject);
  return widget && HostOf(widget) ? new AccessibleControl(widget) : nullptr;
}
}  // namespace

void NameProgramForScreenReaders(const std::string& ATitle) {
  AccessibleApplication::SetTitle(QString::fromStdString(ATitle));
}

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
  static FocusOnActivation observer;
  QAccessible::installActivationObserver(&observer);
}

bool AssistiveTechnologyActive() { return assumed || (QAccessible::isActive() && ScreenReaderKnown()); }

void AssumeAssistiveTechnology(bool AValue) { assumed = AValue; }

void NotifyValueChanged(QWidget* AWidget, int AValue) {
  if (!assumed && !QAccessible::isActive()) return;
  // A bar that ticks every few milliseconds would flood the bus: a screen reader then falls
  // seconds behind and misses the windows that follow. It speaks a value every few seconds at
  // most, so a few updates a second, the start and the end are plenty.
  static QPointer<QWidget> lastWidget;
  static QElapsedTimer sinceLast;
  const bool due = AWidget != lastWidget || !sinceLast.isValid() || sinceLast.elapsed() >= 250;
  if (!due && AValue != 0 && AValue != 100) return;
  lastWidget = AWidget;
  sinceLast.start();
  QAccessibleValueChangeEvent event(AWidget, AValue);
  QAccessible::updateAccessibility(&event);
}
