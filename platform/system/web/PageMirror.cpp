// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page's screen reader sees only the canvas: the toolkit of this release has no bridge to the
// browser's accessibility. What our accessibility layer says of each window and control is
// mirrored into hidden elements that the canvas owns: a dialog per top-level window named by its
// caption, inside it an element per offered control with its role, name, value and state, each
// laid over its control (transparent, and letting the pointer through), so that a reader that
// explores by touch finds it where the control is drawn. The canvas is an application whose
// active descendant is the element of the control with the keyboard focus, so a reader speaks it
// as focus moves; a reader's press on an element (its click) presses the control through its
// press action, from the event loop. Progress and message-box texts go to a polite live region.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "System.h"

using emscripten::val;

namespace {
bool readerKnown = false;
bool syncQueued = false;

val Document() { return val::global("document"); }

std::string ElementId(QAccessible::Id AId) { return "vexlor-a11y-" + std::to_string(AId); }

std::string Pixels(qreal AValue) { return std::to_string(qRound(AValue)) + "px"; }

// Laid over a rectangle of the screen (logical pixels), inside its parent element laid over AOrigin.
void Lay(val AElement, const QRect& ARect, const QPoint& AOrigin, qreal AFactor) {
  val style = AElement["style"];
  style.set("position", std::string("absolute"));
  style.set("left", Pixels((ARect.x() - AOrigin.x()) * AFactor));
  style.set("top", Pixels((ARect.y() - AOrigin.y()) * AFactor));
  style.set("width", Pixels(ARect.width() * AFactor));
  style.set("height", Pixels(ARect.height() * AFactor));
}

// Only what changed is written, so that the reader is told of real changes alone.
void SetAttribute(val AElement, const char* AName, const std::string& AValue) {
  const val current = AElement.call<val>("getAttribute", std::string(AName));
  if (current.isNull() || current.as<std::string>() != AValue) AElement.call<void>("setAttribute", std::string(AName), AValue);
}

void DropAttribute(val AElement, const char* AName) { AElement.call<void>("removeAttribute", std::string(AName)); }

void SetOrDrop(val AElement, const char* AName, const std::string& AValue) {
  if (AValue.empty())
    DropAttribute(AElement, AName);
  else
    SetAttribute(AElement, AName, AValue);
}

std::string AriaRole(const QAccessibleInterface* AInterface, bool ATopLevel) {
  if (ATopLevel) return "dialog";
  switch (AInterface->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
      return "button";
    case QAccessible::Graphic:
      return "img";
    case QAccessible::ProgressBar:
      return "progressbar";
    case QAccessible::EditableText:
      return "textbox";
    case QAccessible::StaticText:
      return {};  // read as the text it holds
    default:
      return AInterface->text(QAccessible::Name).isEmpty() ? std::string() : "group";
  }
}

// The canvas of the page's screen, or undefined before the toolkit made it.
val Canvas() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? Document().call<val>("getElementById", screen->name().toStdString()) : val::undefined();
}

class PageMirror {
public:
  // Brings the mirror in line with the accessible tree as it is now.
  void Sync() {
    val canvas = Canvas();
    if (canvas.isUndefined() || canvas.isNull()) return;
    if (root_.isUndefined()) Build(canvas);
    std::set<QAccessible::Id> seen;
    std::vector<val> windows;
    QScreen* screen = QGuiApplication::primaryScreen();
    // The screen's logical pixels in the page's.
    factor_ = QHighDpiScaling::factor(screen);
    const QPoint origin = screen->geometry().topLeft();
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    if (program) SetOrDrop(canvas, "aria-label", program->text(QAccessible::Name).toStdString());
    std::set<QAccessible::Id> shown;
    for (int i = 0; program && i < program->childCount(); ++i)
      if (QAccessibleInterface* window = program->child(i)) {
        windows.push_back(Mirror(window, origin, true, seen));
        const QAccessible::Id id = QAccessible::uniqueId(window);
        if (!shownWindows_.count(id)) AnnounceNewWindow(window);
        shown.insert(id);
      }
    shownWindows_ = std::move(shown);
    KeepGoneWindowsAMoment(windows);
    for (auto it = elements_.begin(); it != elements_.end();)
      it = seen.count(it->first) ? std::next(it) : elements_.erase(it);
    FollowFocus(canvas);
  }

  // The windows that went leave the page now.
  void DropGoneWindows() { Arrange(windows_, windows_now_); }

  // A bar's value, told at each quarter so that the reader keeps up.
  void ValueChanged(QAccessibleInterface* AInterface) {
    QAccessibleValueInterface* value = AInterface->valueInterface();
    if (!value) return;
    const int percent = value->currentValue().toInt();
    const QAccessible::Id id = QAccessible::uniqueId(AInterface);
    const int quarter = percent / 25;
    auto told = toldQuarter_.find(id);
    if (told != toldQuarter_.end() && told->second == quarter) return;
    toldQuarter_[id] = quarter;
    QString where;
    for (QAccessibleInterface* up = AInterface->parent(); up; up = up->parent())
      if (up->object() && up->object()->isWidgetType() && static_cast<QWidget*>(up->object())->isWindow()) {
        where = up->text(QAccessible::Name);
        break;
      }
    Announce((where.isEmpty() ? QString() : where + QLatin1Char(' ')) + QString::number(percent) + QLatin1Char('%'));
  }

private:
  void Build(val ACanvas) {
    // The toolkit marks the canvas editable for clipboard events, which the demo has no use
    // for; a reader would announce an empty edit field.
    DropAttribute(ACanvas, "contenteditable");
    SetAttribute(ACanvas, "role", "application");
    root_ = Document().call<val>("createElement", std::string("div"));
    root_.set("id", std::string("vexlor-a11y"));
    val style = root_["style"];
    style.set("position", std::string("absolute"));
    style.set("left", Pixels(ACanvas["offsetLeft"].as<double>()));
    style.set("top", Pixels(ACanvas["offsetTop"].as<double>()));
    style.set("opacity", 0);
    style.set("pointerEvents", std::string("none"));
    windows_ = Document().call<val>("createElement", std::string("div"));
    live_ = Document().call<val>("createElement", std::string("div"));
    SetAttribute(live_, "role", "status");
    SetAttribute(live_, "aria-live", "polite");
    root_.call<void>("append", windows_, live_);
    ACanvas.call<void>("after", root_);
    SetAttribute(ACanvas, "aria-owns", "vexlor-a11y");
  }

  // The element of an accessible object and of its offered children, made or brought up to date.
  val Mirror(QAccessibleInterface* AInterface, const QPoint& AOrigin, bool ATopLevel, std::set<QAccessible::Id>& ASeen) {
    const QAccessible::Id id = QAccessible::uniqueId(AInterface);
    ASeen.insert(id);
    auto found = elements_.find(id);
    if (found == elements_.end()) {
      val element = Document().call<val>("createElement", std::string("div"));
      element.set("id", ElementId(id));
      element.set("tabIndex", -1);
      element.set("onclick", val::module_property("vexlorMirrorPress").call<val>("bind", val::null(), id));
      found = elements_.emplace(id, element).first;
    }
    val element = found->second;
    const QRect rect = AInterface->rect();
    Lay(element, rect, AOrigin, factor_);
    const std::string role = AriaRole(AInterface, ATopLevel);
    const std::string name = AInterface->text(QAccessible::Name).toStdString();
    const QAccessible::State state = AInterface->state();
    // A message box is described by its text, which a reader speaks as focus comes into it.
    auto* box = ATopLevel ? qobject_cast<QMessageBox*>(AInterface->object()) : nullptr;
    const std::string description = (box ? box->text() : AInterface->text(QAccessible::Description)).toStdString();
    SetOrDrop(element, "role", role);
    if (AInterface->role() == QAccessible::StaticText && !ATopLevel) {
      if (element["textContent"].as<std::string>() != name) element.set("textContent", name);
      return element;
    }
    // A picture is named by its alternative where it has no name of its own.
    SetOrDrop(element, "aria-label", role.empty() ? std::string() : name.empty() ? description : name);
    SetOrDrop(element, "aria-description", name.empty() ? std::string() : description);
    SetOrDrop(element, "aria-disabled", state.disabled ? "true" : "");
    if (QAccessibleValueInterface* value = AInterface->valueInterface()) {
      SetAttribute(element, "aria-valuemin", std::to_string(value->minimumValue().toInt()));
      SetAttribute(element, "aria-valuemax", std::to_string(value->maximumValue().toInt()));
      SetAttribute(element, "aria-valuenow", std::to_string(value->currentValue().toInt()));
      SetOrDrop(element, "aria-valuetext", AInterface->text(QAccessible::Value).toStdString());
    }
    std::vector<val> children;
    for (int i = 0; i < AInterface->childCount(); ++i) {
      QAccessibleInterface* child = AInterface->child(i);
      if (child && child->isValid() && !child->state().invisible) children.push_back(Mirror(child, rect.topLeft(), false, ASeen));
    }
    Arrange(element, children);
    return element;
  }

  // A window that went keeps its element a moment after focus has moved on: a reader that loses
  // the element holding its place goes to the next window's first text without a word, and then
  // does not name that window when focus comes to its control.
  void KeepGoneWindowsAMoment(const std::vector<val>& AWindows) {
    windows_now_ = AWindows;
    std::vector<val> kept = AWindows;
    val present = windows_["children"];
    for (std::size_t i = 0; i < present["length"].as<std::size_t>(); ++i) {
      val child = present[i];
      if (std::none_of(AWindows.begin(), AWindows.end(), [&](const val& AWindow) { return AWindow.strictlyEquals(child); }))
        kept.push_back(child);
    }
    Arrange(windows_, kept);
    if (kept.size() > AWindows.size()) QTimer::singleShot(kGoneWindowStay, qApp, [this] { DropGoneWindows(); });
  }

  // AParent's children become exactly AChildren, in order, moving rather than remaking them.
  static void Arrange(val AParent, const std::vector<val>& AChildren) {
    val present = AParent["children"];
    for (std::size_t i = 0; i < AChildren.size(); ++i) {
      val at = present[i];
      if (at.isUndefined() || !at.strictlyEquals(AChildren[i]))
        AParent.call<void>("insertBefore", AChildren[i], at.isUndefined() ? val::null() : at);
    }
    while (present["length"].as<std::size_t>() > AChildren.size()) AParent.call<void>("removeChild", AParent["lastElementChild"]);
  }

  void FollowFocus(val ACanvas) {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* focused = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    auto found = focused ? elements_.find(QAccessible::uniqueId(focused)) : elements_.end();
    if (found == elements_.end())
      DropAttribute(ACanvas, "aria-activedescendant");
    else
      SetAttribute(ACanvas, "aria-activedescendant", found->second["id"].as<std::string>());
  }

  // A message box is read out as it opens: its text is what it is for.
  void AnnounceNewWindow(QAccessibleInterface* AWindow) {
    auto* box = qobject_cast<QMessageBox*>(AWindow->object());
    if (box) Announce(box->windowTitle() + QLatin1String(": ") + box->text());
  }

  void Announce(const QString& AText) { live_.set("textContent", AText.toStdString()); }

  // Long enough for the browser to tell the reader of the focus first, in an update of its own.
  static constexpr int kGoneWindowStay = 250;

  qreal factor_ = 1;
  val root_ = val::undefined();
  val windows_ = val::undefined();
  val live_ = val::undefined();
  std::vector<val> windows_now_;
  std::map<QAccessible::Id, val> elements_;
  std::set<QAccessible::Id> shownWindows_;
  std::map<QAccessible::Id, int> toldQuarter_;
};

PageMirror& Mirror() {
  static PageMirror mirror;
  return mirror;
}

// Many events come at once (a window opening): the mirror follows once they are all in.
void QueueSync() {
  if (syncQueued) return;
  syncQueued = true;
  QMetaObject::invokeMethod(
      qApp,
      [] {
        syncQueued = false;
        Mirror().Sync();
      },
      Qt::QueuedConnection);
}

void Update(QAccessibleEvent* AEvent) {
  if (AEvent->type() == QAccessible::ValueChanged)
    if (QAccessibleInterface* changed = AEvent->accessibleInterface()) Mirror().ValueChanged(changed);
  QueueSync();
}

// The elements lie over their controls: they follow a window that moves (dragged, or kept inside a
// page that changed size), which the toolkit tells no reader of.
class WindowMoves : public QObject {
public:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override {
    if ((AEvent->type() == QEvent::Move || AEvent->type() == QEvent::Resize) && AObject->isWidgetType() &&
        static_cast<QWidget*>(AObject)->isWindow())
      QueueSync();
    return false;
  }
};

// From the browser's callback: the press runs from the event loop, where a modal window it opens
// can run its own loop, and the control is looked up again then.
void Press(QAccessible::Id AId, val AEvent) {
  AEvent.call<void>("stopPropagation");  // not the window's element too
  readerKnown = true;
  QMetaObject::invokeMethod(
      qApp,
      [AId] {
        QAccessibleInterface* target = QAccessible::accessibleInterface(AId);
        QAccessibleActionInterface* actions = target && target->isValid() ? target->actionInterface() : nullptr;
        if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
          actions->doAction(QAccessibleActionInterface::pressAction());
      },
      Qt::QueuedConnection);
}
}  // namespace

EMSCRIPTEN_BINDINGS(vexlor_page_mirror) { emscripten::function("vexlorMirrorPress", &Press); }

void MirrorForScreenReaders() {
  QAccessible::installUpdateHandler(Update);
  static WindowMoves moves;
  qApp->installEventFilter(&moves);
  // Nothing else switches the toolkit's accessibility on here: no bridge listens for readers, and
  // the public QAccessible::setActive only tells activation observers, while isActive reads the
  // platform's flag that a bridge sets.
  if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility())
    accessibility->setActive(true);
  QueueSync();
}

bool ScreenReaderKnown() { return readerKnown; }
