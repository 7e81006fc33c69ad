#pragma once
// Internal: a form as screen readers see it: the main form a frame, every other a dialog,
// modal while its modal loop runs.
#include "AccessibleControls.h"

class TForm;

class AccessibleForm : public AccessibleControl {
public:
  AccessibleForm(QWidget* AWidget, TForm* AForm);
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text AText) const override;

private:
  TForm* form_;
};
