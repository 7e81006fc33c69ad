// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Drives modal flows: a queue of expected windows, each with what the user does there.
//
//   ModalScript script;
//   script.At("登录").Click("BtnOK");
//   script.At("导入").AwaitSelfClose();
//   script.AtMessage("成功创建分班任务!").Click("确定");
//   script.Start();
//   FM主窗口->Play();          // returns when the flow is over
//   EXPECT_TRUE(script.Finish());
//
// The script looks at the top window each time the event loop has delivered what was pending
// (AfterEvents); when it is the next expected one and settled (see SettledWindows) the step's
// action is posted to the event loop, so an action that opens a nested modal loop never blocks
// the runner. While the next step cannot act, time passes: the driven clock (DrivenClock) is run
// to its next tick, so a window that closes by itself does so without waiting for the wall clock.
// Every step has a wall-clock deadline, a safety net only: on a missed deadline, or a window
// that stays up after the script has ended, the failure is recorded and everything is wound down
// (Application->Terminate(), open menus closed) so the test returns.
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AfterEvents.h"
#include "SettledWindows.h"

class QWidget;

namespace harness {

// Wall-clock limits, generous for sanitizer builds: a passing script never comes near them.
struct ScriptDeadlines {
  std::chrono::milliseconds step{5000};
  // Self-closing windows (progress) run their ticks in that time.
  std::chrono::milliseconds selfClose{10000};
  // How long a window may stay on top after the last step before it counts as unexpected.
  std::chrono::milliseconds trailing{3000};
};

class ModalScript {
public:
  using Action = std::function<void(QWidget* AWindow)>;

  // Adds steps for one expected window; every call adds one step, in order.
  class Window {
  public:
    // A control by object name; on a message box, the button with that text.
    Window& Click(const std::string& ATarget);
    Window& Press(Qt::Key AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier);
    Window& RequestClose();
    // Anything else, with a description for the log.
    Window& Do(const std::string& AWhat, Action AAction);
    // Nothing to do: the window must appear and then close by itself.
    Window& AwaitSelfClose();

  private:
    friend class ModalScript;
    Window(ModalScript& AScript, std::string ACaption, std::string AText)
        : script_(AScript), caption_(std::move(ACaption)), text_(std::move(AText)) {}
    ModalScript& script_;
    std::string caption_, text_;
  };

  explicit ModalScript(ScriptDeadlines ADeadlines = {});
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // A window by caption.
  Window At(const std::string& ACaption);
  // A message box by its text (and caption).
  Window AtMessage(const std::string& AText, const std::string& ACaption = "提示");

  // Runs on every change of the top window and after every step, with the top window (maybe
  // nullptr): for invariants that must hold between steps.
  void SetCheck(std::function<void(QWidget* ATop)> ACheck) { check_ = std::move(ACheck); }

  void Start();
  // Stops the runner; every expected window that never came is a failure. True when all steps
  // ran and nothing failed.
  bool Finish();
  bool Failed() const { return failed_; }
  // One line per step performed, and the failures.
  const std::vector<std::string>& Log() const { return log_; }

  // Records a failure and winds everything down. Usable from checks and actions.
  void Fail(const std::string& AMessage);

private:
  struct Step {
    std::string caption, text, what;
    Action action;  // empty: wait for the window to close itself
    std::chrono::milliseconds deadline;
    QPointer<QWidget> seen;  // a self-closing window once it appeared
    bool appeared = false;
  };

  void Add(Step AStep);
  void Look();
  void LetTimePass();
  void Advance();
  void Overdue();
  void WindDown();
  std::string Label() const;  // of the step at hand
  std::string Describe(const QWidget* AWindow) const;
  bool Matches(const QWidget* AWindow, const Step& AStep) const;

  const ScriptDeadlines deadlines_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  AfterEvents looks_{[this] { Look(); }};
  QTimer deadline_;  // of the step at hand, or of a window up after the last step
  bool started_ = false, actionPending_ = false, actionRan_ = false, clockPending_ = false;
  bool failed_ = false, windingDown_ = false;
  QPointer<QWidget> shownTop_, checkedTop_;
  SettledWindows settled_;
  std::function<void(QWidget*)> check_;
  std::vector<std::string> log_;
};

}  // namespace harness
