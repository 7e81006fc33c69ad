#include "AccessibleForm.h"

#include "Application.h"

AccessibleForm::AccessibleForm(QWidget* AWidget, TForm* AForm)
    : AccessibleControl(AWidget, AForm, QAccessible::Dialog), form_(AForm) {}

QAccessible::Role AccessibleForm::role() const {
  return Application->MainForm() == form_ ? QAccessible::Window : QAccessible::Dialog;
}

QAccessible::State AccessibleForm::state() const {
  QAccessible::State state = AccessibleControl::state();
  state.modal = form_->InModalLoop();
  return state;
}

QString AccessibleForm::text(QAccessible::Text AText) const {
  // A window without a title bar never shows its caption; its description says what it is.
  if (AText == QAccessible::Name && form_->BorderStyle() == bsNone && !form_->Description().empty())
    return QString::fromStdString(form_->Description());
  return AccessibleControl::text(AText);
}
