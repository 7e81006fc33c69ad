// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Form.h"

#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <functional>

#include "AccessibleFactory.h"
#include "Application.h"
#include "FocusReturn.h"
#include "FontMap.h"
#include "FormWindow.h"
#include "ModalBlock.h"
#include "ScreenFit.h"
#include "System.h"

namespace {
// Controls of a parent in tab order: by TabOrder, creation order breaking ties.
std::vector<TControl*> InTabOrder(const std::vector<TControl*>& AControls) {
  std::vector<TControl*> ordered(AControls);
  std::stable_sort(ordered.begin(), ordered.end(), [](TControl* a, TControl* b) {
    const int ka = a->TabOrder() < 0 ? INT32_MAX : a->TabOrder();
    const int kb = b->TabOrder() < 0 ? INT32_MAX : b->TabOrder();
    return ka < kb;
  });
  return ordered;
}

void CollectFocusChain(const TWinControl* AParent, std::vector<QWidget*>& AChain) {
  for (TControl* control : InTabOrder(AParent->Controls())) {
    QWidget* widget = control->Widget();
    if (widget->focusPolicy() & Qt::TabFocus) AChain.push_back(widget);
    if (auto* container = dynamic_cast<TWinControl*>(control)) CollectFocusChain(container, AChain);
  }
}

// The form whose window this one's belongs to: the form that owns it or, when the main window
// owns the taskbar button, the main window if it is up. Such a window is transient for that one:
// no taskbar entry of its own, never covered by it, never minimised without it.
TForm* OwnerWindowOf(TForm* AForm) {
  if (auto* owner = dynamic_cast<TForm*>(AForm->Owner())) return owner;
  TForm* main = Application->MainForm();
  if (Application->MainFormOnTaskBar() && main && main != AForm && main->Showing()) return main;
  return nullptr;
}

// The first control, depth first in creation order, that AMatch turns into a result.
TControl* FindFirst(const TWinControl* AParent, const std::function<TControl*(TControl*)>& AMatch) {
  for (TControl* control : AParent->Controls()) {
    if (TControl* found = AMatch(control)) return found;
    if (auto* container = dynamic_cast<TWinControl*>(control))
      if (TControl* found = FindFirst(container, AMatch)) return found;
  }
  return nullptr;
}

bool ShownAndEnabled(const TControl* AControl, const QWidget* AWindow) {
  return AControl->Widget()->isVisibleTo(AWindow) && AControl->EffectivelyEnabled();
}

bool IsButton(const TControl* AControl) { return AControl && AControl->Accessible().Role == TAccessibleRole::Button; }

bool TakesTabFocus(const TControl* AControl) { return AControl->Widget()->focusPolicy() & Qt::TabFocus; }

// The workflow buttons take no focus by definition; a screen reader is only told of a step
// when focus moves, so with one running they are given focus all the same.
bool MayTakeFocus(const TControl* AControl) { return TakesTabFocus(AControl) || AssistiveTechnologyActive(); }

QRect CentredIn(const QRect& AArea, int AWidth, int AHeight) {
  return QRect(AArea.x() + (AArea.width() - AWidth) / 2, AArea.y() + (AArea.height() - AHeight) / 2, AWidth, AHeight);
}
}  // namespace

TForm::TForm(TComponent* AOwner, const std::string& AName)
    : TWinControl(AOwner, nullptr, AName, TControlLayer::Container, new FormWindow(this)),
      alive_(std::make_shared<bool>(true)) {
  SetVisible(false);
  ApplyWindowFlags();
}

TForm::~TForm() {
  *alive_ = false;
  if (loop_) loop_->exit();
  static_cast<FormWindow*>(Widget())->Orphan();
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::SetClientSize(int AWidth, int AHeight) {
  SetBounds(Left(), Top(), AWidth, AHeight);
  Widget()->setFixedSize(AWidth, AHeight);
}

void TForm::SetBorderStyle(TBorderStyle AValue) {
  borderStyle_ = AValue;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons AValue) {
  borderIcons_ = AValue;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  // Only a dialog type carries the window system's transient hint; a dialog with no window to
  // belong to would be made transient for the whole program and lose its taskbar entry.
  Qt::WindowFlags flags = Widget()->parentWidget() ? Qt::Dialog : Qt::Window;
  if (borderStyle_ == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // Neither border can be sized: on Windows a dialog's fixed frame, with no sizing border and
    // no Size in the system menu (other systems ignore the hint).
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (borderIcons_ & biSystemMenu) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (borderStyle_ != bsDialog && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
      if (borderStyle_ != bsDialog && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  Widget()->setWindowFlags(flags);
}

void TForm::Place() {
  placed_ = true;
  QWidget* window = Widget();
  TForm* ownerForm = OwnerWindowOf(this);
  if (ownerForm && window->parentWidget() != ownerForm->Widget()) {
    window->setParent(ownerForm->Widget(), window->windowFlags());
    ApplyWindowFlags();
  }
  const QScreen* screen = ScreenOf(window);
  const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, Width(), Height());
  QRect area;
  if (position_ == poDesktopCenter) area = desktop;
  if (position_ == poOwnerFormCenter)
    area = ownerForm && ownerForm->Showing() ? ownerForm->Widget()->geometry() : desktop;
  const QRect client = area.isNull() ? QRect(Left(), Top(), Width(), Height()) : CentredIn(area, Width(), Height());
  window->setGeometry(client);
}

bool TForm::Showing() const { return Widget()->isVisible(); }

void TForm::Show() {
  if (Showing()) {
    Widget()->raise();
    return;
  }
  if (!placed_) Place();
  RestoreMinimised(Widget()->parentWidget());
  // As on the original platform, OnShow runs before the window appears.
  if (OnShow) OnShow(this);
  SetVisible(true);
  Widget()->activateWindow();
  FocusFirst();
}

void TForm::Hide() { SetVisible(false); }

void TForm::FocusFirst() {
  std::vector<QWidget*> chain;
  CollectFocusChain(this, chain);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  // A screen reader reads the window with its focused control: that is the live one, so that the
  // step is named and Enter takes it, even where the tab order starts elsewhere (the login).
  TControl* live = LiveControl();
  if (live && AssistiveTechnologyActive()) {
    live->Widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (QWidget* widget : chain) {
    if (widget->isEnabled() && widget->isVisibleTo(Widget())) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  if (live && MayTakeFocus(live)) {
    live->Widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A screen reader reads the focused control with the window: a control a label names (the bar
  // under its caption) is where it lands.
  TControl* named =
      AssistiveTechnologyActive()
          ? FindFirst(this, [this](TControl* c) { return c->NamedBy() && ShownAndEnabled(c, Widget()) ? c : nullptr; })
          : nullptr;
  (named ? named->Widget() : Widget())->setFocus(Qt::OtherFocusReason);
}

// The control a shown cue points at.
TControl* TForm::LiveControl() const {
  return FindFirst(this, [this](TControl* c) -> TControl* {
    TControl* target = c->FocusControl();
    const bool live = IsButton(target) && c->Widget()->isVisibleTo(Widget()) &&
                      ShownAndEnabled(target, Widget());
    return live ? target : nullptr;
  });
}

TAccessibleFacts TForm::Accessible() const {
  const bool main = Application->MainForm() == this;
  return {main ? TAccessibleRole::Window : TAccessibleRole::Dialog, -1, InModalLoop()};
}

std::string TForm::AccessibleName() const {
  if (borderStyle_ == bsNone && !Description().empty()) return Description();
  return TWinControl::AccessibleName();
}

void TForm::SetFocus() {
  if (!Showing()) return;
  Widget()->activateWindow();
  FocusLater();
}

void TForm::CueShown() {
  if (Showing()) FocusLater();
}

void TForm::FocusLater() {
  if (focusPending_) return;
  focusPending_ = true;
  // The window may outlive the form a moment: the call must not reach a form that is gone.
  QMetaObject::invokeMethod(
      Widget(),
      [this, alive = alive_] {
        if (!*alive) return;
        focusPending_ = false;
        PlaceFocus();
      },
      Qt::QueuedConnection);
}

void TForm::PlaceFocus() {
  if (!Showing()) return;
  TControl* live = LiveControl();
  if (live && MayTakeFocus(live)) {
    live->Widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* window = Widget();
  const QWidget* current = window->focusWidget();
  if (!current || !current->isEnabled() || !current->isVisible()) window->setFocus(Qt::OtherFocusReason);
}

void TForm::PressLiveControl() {
  TControl* live = LiveControl();
  if (live && !TakesTabFocus(live)) live->Click();
}

int TForm::ShowModal() {
  if (modalDepth_ > 0) return mrCancel;  // one loop per form
  const std::shared_ptr<bool> alive = alive_;
  QPointer<QWidget> window = Widget();
  // The toolkit takes a window's modality only as the window appears: one already up goes down
  // first and comes back modal (its OnShow runs again, as it becomes visible again).
  Hide();
  // The window the keyboard goes back to afterwards.
  auto* owner = dynamic_cast<TForm*>(Owner());
  QPointer<QWidget> below = WindowWithKeyboard(owner && owner->Showing() ? owner->Widget() : nullptr);
  modalResult_ = mrNone;
  window->setWindowModality(Qt::ApplicationModal);
  // The windows before this one are drawn or gone: the faces' pages read to draw them, and the
  // free heap pages, go back before this one takes its own.
  GiveBackFacePages();
  ReturnFreeHeap();
  Show();

  QEventLoop loop;
  loop_ = &loop;
  ++modalDepth_;
  Application->RunModalLoop(loop, [&] { return !*alive || modalResult_ != mrNone; });
  if (!*alive) return mrCancel;

  loop_ = nullptr;
  --modalDepth_;
  if (Application->Terminated()) modalResult_ = mrCancel;
  Hide();
  window->setWindowModality(Qt::NonModal);
  ReturnFocusTo(below);
  return modalResult_;
}

void TForm::SetModalResult(int AValue) {
  modalResult_ = AValue;
  if (AValue != mrNone && loop_) loop_->exit();
}

void TForm::Close() {
  if (InModalLoop()) {
    SetModalResult(mrCancel);
  } else {
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
  }
}

void TForm::CloseRequested() {
  const bool userMayClose = borderStyle_ != bsNone && (borderIcons_ & biSystemMenu);
  if (userMayClose) Close();
}

void TForm::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation == opRemove && AComponent == cancelButton_) cancelButton_ = nullptr;
}

void TForm::EscapePressed() {
  if (cancelButton_) cancelButton_->Click();
}
