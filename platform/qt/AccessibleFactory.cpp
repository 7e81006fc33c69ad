/*
 * Gives Qt accessible counterparts for the application object, form windows and painted controls,
 * and reports value changes only while assistive technology is active or assumed to be.
 */
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QApplication>

#include "AccessibleApplication.h"
#include "AccessibleControls.h"
#include "AccessibleForm.h"
#include "FormWindow.h"
#include "PaintedWidget.h"

namespace {
bool assumed = false;

QAccessibleInterface* Factory(const QString&, QObject* AObject) {
  if (AObject == qApp) return new AccessibleApplication;
  if (auto* window = dynamic_cast<FormWindow*>(AObject)) return new AccessibleForm(window, window->Form());
  if (auto* painted = dynamic_cast<PaintedWidget*>(AObject)) return MakeAccessibleControl(painted, painted->Control());
  // Null means this factory has nothing for the object, which leaves it to the others Qt knows.
  return nullptr;
}
}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

bool AssistiveTechnologyActive() { return assumed || QAccessible::isActive(); }

// False only withdraws the assumption: a client that Qt itself reports still counts as active.
void AssumeAssistiveTechnology(bool AValue) { assumed = AValue; }

void NotifyValueChanged(QWidget* AWidget, int AValue) {
  if (!AssistiveTechnologyActive()) return;
  QAccessibleValueChangeEvent event(AWidget, AValue);
  QAccessible::updateAccessibility(&event);
}
