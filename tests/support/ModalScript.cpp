// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ModalScript.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "DrivenClock.h"
#include "UserInput.h"
#include "Windows.h"

namespace harness {

// Only queues the click; the target is looked up when the step runs. On a form the object name
// goes first, then the caption. The action holds the script and not this Window, which is usually
// a temporary and gone by then.
ModalScript::Window& ModalScript::Window::Click(const std::string& ATarget) {
  ModalScript& script = script_;
  return Do("click " + ATarget, [&script, ATarget](QWidget* AWindow) {
    if (TForm* form = FormOf(AWindow)) {
      TControl* control = FindControl(form, ATarget);
      if (!control)
        for (TControl* c : AllControls(form))
          if (c->Caption() == ATarget) control = c;
      if (!control) return script.Fail("no control " + ATarget + " in " + Caption(AWindow));
      harness::Click(control);
    } else if (QAbstractButton* button = FindButton(AWindow, ATarget)) {
      ClickCentre(button);
    } else {
      script.Fail("no button " + ATarget + " in " + Caption(AWindow));
    }
  });
}

ModalScript::Window& ModalScript::Window::Press(Qt::Key AKey, Qt::KeyboardModifiers AModifiers) {
  return Do("key " + QKeySequence(AKey | AModifiers).toString().toStdString(),
            [AKey, AModifiers](QWidget* AWindow) { PressKey(AWindow, AKey, AModifiers); });
}

ModalScript::Window& ModalScript::Window::RequestClose() {
  return Do("close request", [](QWidget* AWindow) { harness::RequestClose(AWindow); });
}

ModalScript::Window& ModalScript::Window::Do(const std::string& AWhat, Action AAction) {
  script_.Add(Step{caption_, text_, AWhat, std::move(AAction), script_.deadlines_.step, {}, false});
  return *this;
}

// The empty action is what marks a self-closing step for Look and Finish.
ModalScript::Window& ModalScript::Window::AwaitSelfClose() {
  script_.Add(Step{caption_, text_, "await self-close", {}, script_.deadlines_.selfClose, {}, false});
  return *this;
}

ModalScript::ModalScript(ScriptDeadlines ADeadlines) : deadlines_(ADeadlines) {
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, &looks_, [this] { Overdue(); });
}

ModalScript::~ModalScript() = default;

ModalScript::Window ModalScript::At(const std::string& ACaption) { return Window(*this, ACaption, {}); }

ModalScript::Window ModalScript::AtMessage(const std::string& AText, const std::string& ACaption) {
  return Window(*this, ACaption, AText);
}

// No step may come after Start: actions run in place inside steps_ and may spin nested loops, so
// growing the vector could move an action while it runs.
void ModalScript::Add(Step AStep) {
  if (started_) return Fail("a step was added after Start: " + AStep.what);
  steps_.push_back(std::move(AStep));
}

void ModalScript::Start() {
  started_ = true;
  deadline_.start(steps_.empty() ? deadlines_.trailing : steps_.front().deadline);
  looks_.Start();
}

bool ModalScript::Finish() {
  looks_.Stop();
  // Stopped first, so that no deadline can fire while the result is put together.
  deadline_.stop();
  // The flow may return the moment the last self-closing window goes, before a look saw it go.
  if (next_ < steps_.size() && !steps_[next_].action && steps_[next_].appeared &&
      (!steps_[next_].seen || !steps_[next_].seen->isVisible())) {
    log_.push_back("step " + std::to_string(next_ + 1) + " at '" + steps_[next_].caption + "': closed");
    Advance();
  }
  // VEXLOR_SCRIPT_LOG=1 shows what every script did, for a look at a passing flow.
  if (const char* show = std::getenv("VEXLOR_SCRIPT_LOG"); show && *show == '1')
    for (const std::string& line : log_) std::fprintf(stderr, "[script] %s\n", line.c_str());
  // A script that has already failed does not report its remaining steps as well: they are missing
  // because of that failure.
  if (!failed_ && next_ < steps_.size()) {
    std::string missing;
    for (std::size_t i = next_; i < steps_.size(); ++i)
      missing += "\n  step " + std::to_string(i + 1) + ": " + steps_[i].caption + " " + steps_[i].text + " — " +
                 steps_[i].what;
    ADD_FAILURE() << "expected windows never came:" << missing;
    failed_ = true;
  }
  return !failed_;
}

// Only the first failure reaches the test report, with the log up to it; later ones are just
// logged, as they tend to follow from the first.
void ModalScript::Fail(const std::string& AMessage) {
  log_.push_back("FAILED: " + AMessage);
  if (!failed_) {
    std::string history;
    for (const std::string& line : log_) history += "\n  " + line;
    ADD_FAILURE() << AMessage << "\nsteps so far:" << history;
  }
  failed_ = true;
  WindDown();
}

// Runs again on each later look, since Look comes straight here once windingDown_ is set; so menus
// opened meanwhile are closed too.
void ModalScript::WindDown() {
  windingDown_ = true;
  deadline_.stop();
  looks_.Start();  // until Finish: a box may still come up
  if (Application && !Application->Terminated()) Application->Terminate();
  CloseMenus();
}

std::string ModalScript::Describe(const QWidget* AWindow) const {
  if (!AWindow) return "(none)";
  std::string text = Text(AWindow);
  if (FormOf(AWindow) || text.empty()) return "'" + Caption(AWindow) + "'";
  return "'" + Caption(AWindow) + "' saying '" + text.substr(0, text.find('\n')) + "'";
}

// The caption must be equal, while the text need only occur somewhere in the window's text. A step
// without text takes any window with that caption.
bool ModalScript::Matches(const QWidget* AWindow, const Step& AStep) const {
  if (!AWindow || Caption(AWindow) != AStep.caption) return false;
  return AStep.text.empty() || Text(AWindow).find(AStep.text) != std::string::npos;
}

// Restarts the one deadline timer, so each step's time counts from the end of the step before it.
void ModalScript::Advance() {
  ++next_;
  deadline_.start(next_ < steps_.size() ? steps_[next_].deadline : deadlines_.trailing);
}

// Needs a step at hand (next_ below steps_.size()). Steps are counted from 1 in messages: next_ 0
// reads "step 1".
std::string ModalScript::Label() const {
  const Step& step = steps_[next_];
  return "step " + std::to_string(next_ + 1) + " at '" + step.caption + "'" +
         (step.text.empty() ? "" : " saying '" + step.text + "'") + ": " + step.what;
}

// The tick is posted because it may open a modal loop, which must not run inside a look. At most
// one is pending; the flag is cleared before the tick, so that looks in such a nested loop can let
// time pass too.
void ModalScript::LetTimePass() {
  if (clockPending_ || !TheClock().Ticking()) return;
  clockPending_ = true;
  QMetaObject::invokeMethod(
      &looks_,
      [this] {
        clockPending_ = false;
        if (!windingDown_) TheClock().Step();  // may close windows, or open them
      },
      Qt::QueuedConnection);
}

void ModalScript::Overdue() {
  if (windingDown_) return;
  QWidget* top = TopWindow();
  // With all steps done, an empty screen is no failure; the timer then rests until Look sees
  // another top window.
  if (next_ >= steps_.size()) {
    if (top) Fail("unexpected window " + Describe(top) + " after the last step");
    return;
  }
  // Only self-closing steps set appeared, so here the window came but is still up.
  if (steps_[next_].appeared) return Fail(Label() + ": the window did not close by itself in time");
  if (top) return Fail(Label() + ": unexpected window " + Describe(top) + " instead");
  Fail(Label() + ": the window never came");
}

void ModalScript::Look() {
  if (windingDown_) return WindDown();
  if (actionPending_) return;

  QWidget* top = TopWindow();
  const bool settled = settled_.Settled(top);
  const bool topChanged = top != shownTop_;
  shownTop_ = top;
  // The check waits for a settled window, and runs again on the same window after an action, which
  // may have changed what it shows.
  if (settled && (top != checkedTop_ || actionRan_)) {
    checkedTop_ = top;
    actionRan_ = false;
    if (check_) check_(top);
    // The check itself may have called Fail.
    if (windingDown_) return;
  }

  if (next_ >= steps_.size()) {
    // A window that stays on top this long after the end is one the script did not expect.
    if (topChanged) deadline_.start(deadlines_.trailing);
    return LetTimePass();
  }

  Step& step = steps_[next_];
  // While the window is still up, control falls through to LetTimePass, whose ticks let it finish
  // and close.
  if (!step.action && step.appeared) {
    if (!step.seen || !step.seen->isVisible()) {
      log_.push_back(Label() + " — closed");
      Advance();
      // The next expected window may be on top already, and no further event need come to cause
      // another look.
      return Look();
    }
  } else if (settled && Matches(top, step)) {
    if (!step.action) {
      step.appeared = true;
      step.seen = top;
    } else {
      // Holds back looks until the posted action runs; otherwise another look could post the same
      // step twice.
      actionPending_ = true;
      // Becomes null if the window is destroyed before the posted call runs.
      QPointer<QWidget> target = top;
      const std::size_t index = next_;
      QMetaObject::invokeMethod(
          &looks_,
          [this, target, index, label = Label()] {
            actionPending_ = false;
            if (windingDown_) return;
            log_.push_back(label);
            // Before the action, because looks in a modal loop the action opens must already work
            // on the following step. The action is therefore found by the saved index, not by
            // next_.
            Advance();
            if (target) steps_[index].action(target);  // may run nested modal loops
            actionRan_ = true;
          },
          Qt::QueuedConnection);
      // No time passes while an action is pending, so no tick closes the window ahead of it.
      return;
    }
  }
  // The user waits for what comes next.
  LetTimePass();
}

}  // namespace harness
