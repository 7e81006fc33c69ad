#include "AccessibleControls.h"

#include <QMetaObject>

#include "ClickableControl.h"
#include "Image.h"
#include "Label.h"
#include "ModalBlock.h"
#include "PaintedWidget.h"
#include "RzLabel.h"
#include "RzPanel.h"
#include "RzProgressBar.h"
#include "sImage.h"
#include "sLabelFX.h"

namespace {
bool IsLabel(const TControl* AControl) {
  return dynamic_cast<const TLabel*>(AControl) || dynamic_cast<const TRzLabel*>(AControl) ||
         dynamic_cast<const TsLabelFX*>(AControl);
}

bool IsPicture(const TControl* AControl) {
  return dynamic_cast<const TImage*>(AControl) || dynamic_cast<const TsImage*>(AControl);
}

QList<QWidget*> OfferedChildrenOf(const QWidget* AWidget) {
  QList<QWidget*> offered;
  for (QObject* child : AWidget->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && IsOffered(widget)) offered.append(widget);
  }
  return offered;
}

// A guide cue read alone: its words without the arrow, then what it points at.
QString CueText(const TControl* ALabel, const TControl* ATarget) {
  QString words = QString::fromStdString(ALabel->Caption());
  words.remove(QStringLiteral("<-")).remove(QStringLiteral("->"));
  words = words.trimmed();
  const QString target = ATarget->Widget()->accessibleName();
  return words.isEmpty() ? target : words + QStringLiteral("：") + target;
}
}  // namespace

bool IsOffered(const QWidget* AWidget) {
  const auto* painted = dynamic_cast<const PaintedWidget*>(AWidget);
  if (!painted) return true;  // a widget of the toolkit's own (text box)
  const TControl* control = painted->Control();
  // A picture is content when the form says what a reader learns from it; otherwise ornament.
  if (IsPicture(control)) return !AWidget->accessibleDescription().isEmpty();
  // A panel is read only for what it holds.
  if (dynamic_cast<const TRzPanel*>(control)) return !OfferedChildrenOf(AWidget).isEmpty();
  return dynamic_cast<const TClickableControl*>(control) || IsLabel(control) ||
         dynamic_cast<const TRzProgressBar*>(control);
}

AccessibleControl::AccessibleControl(QWidget* AWidget, TControl* AControl, QAccessible::Role ARole)
    : QAccessibleWidget(AWidget, ARole), control_(AControl) {}

QList<QWidget*> AccessibleControl::OfferedChildren() const { return OfferedChildrenOf(widget()); }

int AccessibleControl::childCount() const { return OfferedChildren().size(); }

QAccessibleInterface* AccessibleControl::child(int AIndex) const {
  const QList<QWidget*> children = OfferedChildren();
  if (AIndex < 0 || AIndex >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children.at(AIndex));
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* AChild) const {
  if (!AChild) return -1;
  return OfferedChildren().indexOf(qobject_cast<QWidget*>(AChild->object()));
}

QString AccessibleControl::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Name && IsLabel(control_) && control_->FocusControl() &&
      dynamic_cast<const TClickableControl*>(control_->FocusControl()))
    return CueText(control_, control_->FocusControl());
  return QAccessibleWidget::text(AText);
}

bool AccessibleControl::ShutOut() const { return !widget()->isWindow() && ShutOutByModalWindow(widget()); }

QAccessible::State AccessibleControl::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (ShutOut()) state.disabled = true;
  return state;
}

QStringList AccessibleControl::actionNames() const {
  return ShutOut() ? QStringList() : QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString& AAction) {
  if (!ShutOut()) QAccessibleWidget::doAction(AAction);
}

AccessibleButton::AccessibleButton(QWidget* AWidget, TControl* AControl)
    : AccessibleControl(AWidget, AControl, QAccessible::Button) {}

QStringList AccessibleButton::actionNames() const {
  QStringList names = AccessibleControl::actionNames();
  if (widget()->isEnabled() && !ShutOut()) names.prepend(pressAction());
  return names;
}

void AccessibleButton::doAction(const QString& AAction) {
  if (AAction != pressAction()) {
    AccessibleControl::doAction(AAction);
    return;
  }
  if (ShutOut()) return;
  // Later, as a queued click: a press that opens a modal window must not keep the screen
  // reader's request waiting until that window closes. A modal window may have opened by then.
  QWidget* widget = this->widget();
  TControl* control = control_;
  QMetaObject::invokeMethod(
      widget,
      [widget, control] {
        if (!ShutOutByModalWindow(widget)) control->Click();
      },
      Qt::QueuedConnection);
}

AccessibleProgressBar::AccessibleProgressBar(QWidget* AWidget, TControl* AControl)
    : AccessibleControl(AWidget, AControl, QAccessible::ProgressBar) {}

void* AccessibleProgressBar::interface_cast(QAccessible::InterfaceType AType) {
  if (AType == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return AccessibleControl::interface_cast(AType);
}

QString AccessibleProgressBar::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Value) return QString::number(currentValue().toInt()) + QLatin1Char('%');
  return AccessibleControl::text(AText);
}

QAccessible::State AccessibleProgressBar::state() const {
  QAccessible::State state = AccessibleControl::state();
  state.readOnly = true;
  return state;
}

QVariant AccessibleProgressBar::currentValue() const { return static_cast<const TRzProgressBar*>(control_)->Percent(); }

QAccessibleInterface* MakeAccessibleControl(QWidget* AWidget, TControl* AControl) {
  if (dynamic_cast<TClickableControl*>(AControl)) return new AccessibleButton(AWidget, AControl);
  if (dynamic_cast<TRzProgressBar*>(AControl)) return new AccessibleProgressBar(AWidget, AControl);
  QAccessible::Role role = QAccessible::Pane;  // panels, and decorations should anyone ask
  if (IsLabel(AControl)) role = QAccessible::StaticText;
  if (IsPicture(AControl)) role = QAccessible::Graphic;
  return new AccessibleControl(AWidget, AControl, role);
}
