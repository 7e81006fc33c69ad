#pragma once
// Internal: what a screen reader reads of a control: its role, name, description, actions and
// value. Decorations (frames, banners, empty gradient panels, ornamental pictures) are left out
// of their parents' children, so that only content is read.
#include <QAccessibleWidget>

class TControl;

// The common part: a control's children without the decorations, and its name.
class AccessibleControl : public QAccessibleWidget {
public:
  AccessibleControl(QWidget* AWidget, TControl* AControl, QAccessible::Role ARole);

  int childCount() const override;
  QAccessibleInterface* child(int AIndex) const override;
  int indexOfChild(const QAccessibleInterface* AChild) const override;
  QString text(QAccessible::Text AText) const override;
  // Under a modal window a control is read as disabled and offers no action.
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& AAction) override;

protected:
  // Not on the screen, or under a modal window.
  bool ShutOut() const;

  TControl* control_;

private:
  QList<QWidget*> OfferedChildren() const;
};

// Every clickable kind: a push button whose press action clicks it.
class AccessibleButton : public AccessibleControl {
public:
  AccessibleButton(QWidget* AWidget, TControl* AControl);
  QStringList actionNames() const override;
  void doAction(const QString& AAction) override;
};

// The progress bar: its percentage as a value from 0 to 100, read-only. Screen readers speak and
// follow a bar only through a value interface, and for any value the accessibility bridge also
// offers Increase and Decrease and takes writes: both end in setCurrentValue, which ignores them.
class AccessibleProgressBar : public AccessibleControl, public QAccessibleValueInterface {
public:
  AccessibleProgressBar(QWidget* AWidget, TControl* AControl);
  void* interface_cast(QAccessible::InterfaceType AType) override;
  QString text(QAccessible::Text AText) const override;
  QAccessible::State state() const override;
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 0; }
};

// The interface of a control's widget, by the control's kind.
QAccessibleInterface* MakeAccessibleControl(QWidget* AWidget, TControl* AControl);

// Whether screen readers are offered the control at all.
bool IsOffered(const QWidget* AWidget);
