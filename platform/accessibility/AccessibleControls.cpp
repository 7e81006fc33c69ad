// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "AccessibleControls.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>

#include "ControlHost.h"
#include "FormWindow.h"
#include "ModalBlock.h"
#include "PaintedWidget.h"

namespace {
// Answers screen reader queries by looking up the ControlHost behind a widget anew for each one.
// IsOffered and OfferedChildrenOf prune the widget tree, and AccessibleControl derives its role,
// state, text, children and actions from the host. A null host means the control is gone, so each
// method tests for it before reading facts.
TAccessibleRole RoleOf(const QWidget* AWidget) {
  const ControlHost* host = HostOf(AWidget);
  return host ? host->Accessible().Role : TAccessibleRole::None;
}

// Calls IsOffered, which for a panel calls back here, down to the leaves. A panel holding only an
// empty panel is thus left out as well. What lies inside a child that is not offered is not
// searched for.
QList<QWidget*> OfferedChildrenOf(const QWidget* AWidget) {
  QList<QWidget*> offered;
  for (QObject* child : AWidget->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // A window parented to this widget is no part of its content, so it is skipped.
    if (widget && !widget->isWindow() && IsOffered(widget)) offered.append(widget);
  }
  return offered;
}

QAccessible::Role ToolkitRole(TAccessibleRole ARole) {
  switch (ARole) {
    case TAccessibleRole::StaticText:
      return QAccessible::StaticText;
    case TAccessibleRole::Graphic:
      return QAccessible::Graphic;
    case TAccessibleRole::Button:
      return QAccessible::Button;
    case TAccessibleRole::ProgressBar:
      return QAccessible::ProgressBar;
    case TAccessibleRole::Dialog:
      return QAccessible::Dialog;
    case TAccessibleRole::Window:
      return QAccessible::Window;
    default:
      return QAccessible::Pane;  // panels, and decorations should anyone ask
  }
}
}  // namespace

ControlHost* HostOf(const QWidget* AWidget) {
  if (const auto* painted = dynamic_cast<const PaintedWidget*>(AWidget)) return painted->Host();
  // A form's window can outlive its form, so its own host is tested before it is converted.
  if (const auto* window = dynamic_cast<const FormWindow*>(AWidget))
    return window->Host() ? &window->Host()->AsControl() : nullptr;
  return nullptr;
}

bool IsOffered(const QWidget* AWidget) {
  // A painted widget whose control is gone goes on to the switch, where its role None keeps it
  // out.
  if (!dynamic_cast<const PaintedWidget*>(AWidget)) return true;  // a widget of the toolkit's own (text box)
  switch (RoleOf(AWidget)) {
    case TAccessibleRole::None:
      return false;
    // A picture is content when the form says what a reader learns from it; otherwise ornament.
    case TAccessibleRole::Graphic:
      return !AWidget->accessibleDescription().isEmpty();
    // A panel is read only for what it holds.
    case TAccessibleRole::Pane:
      return !OfferedChildrenOf(AWidget).isEmpty();
    default:
      return true;
  }
}

AccessibleControl::AccessibleControl(QWidget* AWidget) : QAccessibleWidget(AWidget) {}

bool AccessibleControl::isValid() const { return QAccessibleWidget::isValid() && Host(); }

bool AccessibleControl::Is(int ARole) const { return Host() && role() == ARole; }

QAccessible::Role AccessibleControl::role() const {
  const ControlHost* host = Host();
  return host ? ToolkitRole(host->Accessible().Role) : QAccessible::NoRole;
}

QAccessible::State AccessibleControl::state() const {
  const ControlHost* host = Host();
  if (!host) {
    QAccessible::State gone;
    gone.invalid = true;
    gone.invisible = true;
    return gone;
  }
  QAccessible::State state = QAccessibleWidget::state();
  // The widget itself may still be enabled under a modal window, so the flag is added here.
  if (ShutOut()) state.disabled = true;
  const TAccessibleFacts facts = host->Accessible();
  if (facts.Role == TAccessibleRole::ProgressBar) state.readOnly = true;
  state.modal = facts.Modal;
  return state;
}

QString AccessibleControl::text(QAccessible::Text AText) const {
  const ControlHost* host = Host();
  if (!host) return {};
  if (AText == QAccessible::Name) return QString::fromStdString(host->AccessibleName());
  // A bar at 37 reads "37%".
  if (AText == QAccessible::Value && Is(QAccessible::ProgressBar))
    return QString::number(currentValue().toInt()) + QLatin1Char('%');
  return QAccessibleWidget::text(AText);
}

QList<QWidget*> AccessibleControl::OfferedChildren() const {
  return Host() ? OfferedChildrenOf(widget()) : QList<QWidget*>();
}

int AccessibleControl::childCount() const { return OfferedChildren().size(); }

// The index counts offered children only, as in childCount and indexOfChild; the three must share
// one list or readers would land on the wrong control.
QAccessibleInterface* AccessibleControl::child(int AIndex) const {
  const QList<QWidget*> children = OfferedChildren();
  if (AIndex < 0 || AIndex >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children.at(AIndex));
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* AChild) const {
  if (!AChild) return -1;
  // An interface without a widget casts to null, which is not in the list and gives -1.
  return OfferedChildren().indexOf(qobject_cast<QWidget*>(AChild->object()));
}

bool AccessibleControl::ShutOut() const {
  if (!Host()) return true;
  // A window is not tested against modal windows itself; only the controls inside it are.
  return !widget()->isWindow() && ShutOutByModalWindow(widget());
}

QStringList AccessibleControl::actionNames() const {
  if (ShutOut()) return {};
  QStringList names = QAccessibleWidget::actionNames();
  // A disabled button keeps its other actions but offers no press.
  if (Is(QAccessible::Button) && widget()->isEnabled()) names.prepend(pressAction());
  return names;
}

void AccessibleControl::doAction(const QString& AAction) {
  if (ShutOut()) return;
  if (AAction != pressAction() || !Is(QAccessible::Button)) {
    QAccessibleWidget::doAction(AAction);
    return;
  }
  // Later, as a queued click: a press that opens a modal window must not keep the screen
  // reader's request waiting until that window closes. By then a modal window may have opened,
  // or the control may have gone.
  QPointer<QWidget> widget = this->widget();
  // The widget is also the context object, so Qt drops the queued call if it is destroyed first.
  // HostOf covers the other case, a widget that outlives its control.
  QMetaObject::invokeMethod(
      widget,
      [widget] {
        ControlHost* host = widget ? HostOf(widget) : nullptr;
        if (host && !ShutOutByModalWindow(widget)) host->Click();
      },
      Qt::QueuedConnection);
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType AType) {
  // The class inherits the value interface for all controls, so this test keeps it to progress
  // bars. The cast is needed because that base lies at another address than the object itself, and
  // the caller gets a bare void pointer.
  if (AType == QAccessible::ValueInterface)
    return Is(QAccessible::ProgressBar) ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
  return QAccessibleWidget::interface_cast(AType);
}

QVariant AccessibleControl::currentValue() const {
  const ControlHost* host = Host();
  // A negative value is raised to the minimum of the range, so -1 reads as 0.
  return host ? std::max(host->Accessible().Value, 0) : 0;
}
