// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: what a screen reader reads of a control or a form's window: its role, name,
// description, state, actions and value, asked of the control (ControlHost) each time, so that
// it holds whatever the control is now. Decorations (frames, banners, empty gradient panels,
// ornamental pictures) are left out of their parents' children, so that only content is read.
// An interface whose control is gone answers as invalid, whatever keeps its widget alive.
#include <QAccessibleWidget>

class ControlHost;

// The control behind a widget of ours, or nullptr (a widget of the toolkit's own, or a control
// that is gone).
ControlHost* HostOf(const QWidget* AWidget);

// Whether screen readers are offered the control at all.
bool IsOffered(const QWidget* AWidget);

// Clickable kinds are push buttons whose press action clicks them; the progress bar has its
// percentage as a value from 0 to 100, read-only (screen readers speak and follow a bar only
// through a value interface; the accessibility bridge offers Increase and Decrease for any value
// and takes writes, which end in setCurrentValue and are ignored); a form's window is the main
// window or a dialog, modal while its loop runs. Under a modal window a control is read as
// disabled and offers no action.
class AccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit AccessibleControl(QWidget* AWidget);

  bool isValid() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text AText) const override;
  int childCount() const override;
  QAccessibleInterface* child(int AIndex) const override;
  int indexOfChild(const QAccessibleInterface* AChild) const override;
  QStringList actionNames() const override;
  void doAction(const QString& AAction) override;
  void* interface_cast(QAccessible::InterfaceType AType) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 0; }

private:
  ControlHost* Host() const { return HostOf(widget()); }
  bool Is(int ARole) const;
  // Gone, not on the screen, or under a modal window.
  bool ShutOut() const;
  QList<QWidget*> OfferedChildren() const;
};
