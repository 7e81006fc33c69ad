// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The new-task dialog as stage 1 calls it, over the main window: its two displays, the import
// progress it runs, its ways out and its result.
#include <gtest/gtest.h>

#include <QWidget>

#include "Application.h"
#include "Demo.h"
#include "ModalScript.h"
#include "RzBitBtn.h"
#include "ShowWatcher.h"
#include "UserInput.h"
#include "Windows.h"
#include "主窗口.h"
#include "新建任务.h"

using namespace harness;

namespace {

// 1 before the import, 2 after it, 0 when the controls agree with neither display.
int DisplayOf(const TForm* ADialog) {
  // Both helpers dereference what FindControl returns, so each name used below must exist in the
  // dialog.
  auto enabled = [&](const char* AName) { return FindControl(ADialog, AName)->Enabled(); };
  auto visible = [&](const char* AName) { return FindControl(ADialog, AName)->Visible(); };
  // BtnCancel is enabled in both displays, so it is tested once here and left out of the two
  // conditions.
  if (!enabled("BtnCancel")) return 0;
  const bool before = enabled("BtnImport") && !enabled("BtnClear") && !enabled("BtnOK") && visible("Shape1") &&
                      visible("指示1") && visible("Image1") && !visible("Shape2") && !visible("指示2") &&
                      !visible("Image2");
  // The exact opposite of the condition above for all nine controls, so both can never hold. A
  // half-finished switch matches neither: with BtnImport disabled and BtnClear enabled but Shape1
  // still visible, the result is 0.
  const bool after = !enabled("BtnImport") && enabled("BtnClear") && enabled("BtnOK") && !visible("Shape1") &&
                     !visible("指示1") && !visible("Image1") && visible("Shape2") && visible("指示2") &&
                     visible("Image2");
  return before ? 1 : after ? 2 : 0;
}

// Runs the unit function over the (hidden) main window with the script; counts the import
// progress windows and checks, whenever the dialog is on top, that it shows one of its two
// displays (so "清空数据" and "导入名单" are never enabled together).
struct NewTaskRun {
  bool result = false;
  int imports = 0;

  // Constructing the object is the run: the constructor returns only after the dialog has closed.
  // The script must therefore hold all its steps beforehand, and result and imports can be read
  // right afterwards.
  explicit NewTaskRun(ModalScript& AScript) {
    // A test that loops over several runs prepares the demo only on the first and reuses the same
    // main window after that.
    if (!FM主窗口) PrepareDemo();
    ShowWatcher watcher([this](QWidget* AWindow) { imports += Caption(AWindow) == caption::Import; });
    // While the import progress or a message is on top the check passes without looking at the
    // dialog. Fail stops the script at once, where an EXPECT would let it go on clicking in a
    // broken display.
    AScript.SetCheck([&AScript](QWidget* ATop) {
      if (Caption(ATop) != caption::NewTask) return;
      if (DisplayOf(FormOf(ATop)) == 0) AScript.Fail("the new-task dialog shows neither of its displays");
    });
    AScript.Start();
    result = 新建任务::Dialog(FM主窗口);
    EXPECT_TRUE(AScript.Finish());
  }
};

// The display is read when the step runs, not when the step is recorded.
ModalScript::Action ExpectDisplay(int AExpected) {
  return [AExpected](QWidget* AWindow) { EXPECT_EQ(DisplayOf(FormOf(AWindow)), AExpected); };
}

}  // namespace

TEST(NewTask, ImportClearAndImportAgainRunTheProgressTwice) {
  ModalScript script;
  // Steps run in the order they are recorded, across windows, so this one handle can be used again
  // after steps for the import progress.
  auto dialog = script.At(caption::NewTask);
  dialog.Do("before the import", ExpectDisplay(1))
      .Do("focus on 导入名单",
          [](QWidget* AWindow) { EXPECT_TRUE(Find<TRzBitBtn>(FormOf(AWindow), "BtnImport")->Focused()); })
      .Press(Qt::Key_Return);
  // The new display comes only after the progress has closed.
  script.At(caption::Import)
      .Do("the dialog below waits", [](QWidget*) { EXPECT_EQ(DisplayOf(FindForm(caption::NewTask)), 1); })
      .AwaitSelfClose();
  // The displays go 2 after the first import, 1 after the clear and 2 after the second import. Esc
  // then cancels, which gives a false result with two progress windows counted.
  dialog.Do("after the import", ExpectDisplay(2)).Click("BtnClear").Do("cleared", ExpectDisplay(1)).Click("BtnImport");
  script.At(caption::Import).AwaitSelfClose();
  dialog.Do("imported again", ExpectDisplay(2)).Press(Qt::Key_Escape);
  NewTaskRun run(script);
  EXPECT_FALSE(run.result);
  EXPECT_EQ(run.imports, 2);
}

struct CancelCase {
  const char* what;
  bool importFirst;
  std::function<void(ModalScript::Window&)> wayOut;
};

TEST(NewTask, CancelEscAndCloseGiveFalse) {
  const CancelCase cases[] = {
      {"取消", false, [](auto& w) { w.Click("BtnCancel"); }},
      {"Esc", false, [](auto& w) { w.Press(Qt::Key_Escape); }},
      {"title-bar close", false, [](auto& w) { w.RequestClose(); }},
      {"Alt+F4", false, [](auto& w) { w.Press(Qt::Key_F4, Qt::AltModifier); }},
      {"取消 after the import", true, [](auto& w) { w.Click("BtnCancel"); }},
      {"Esc after the import", true, [](auto& w) { w.Press(Qt::Key_Escape); }},
      {"title-bar close after the import", true, [](auto& w) { w.RequestClose(); }},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script;
    // With importFirst the way out is taken from display 2, otherwise from display 1. These steps
    // must be recorded before the way out, or the dialog would be closed before its import.
    if (c.importFirst) {
      script.At(caption::NewTask).Click("BtnImport");
      script.At(caption::Import).AwaitSelfClose();
    }
    auto dialog = script.At(caption::NewTask);
    c.wayOut(dialog);
    NewTaskRun run(script);
    EXPECT_FALSE(run.result);
    EXPECT_EQ(run.imports, c.importFirst ? 1 : 0);
    EXPECT_EQ(FindForm(caption::NewTask), nullptr) << "the dialog is freed when its call returns";
  }
}

TEST(NewTask, CreateGivesTrueAfterTheConfirmation) {
  ModalScript script;
  // Had BtnOK worked here, the task-created message would be on top while the script still expects
  // the dialog.
  script.At(caption::NewTask)
      .Click("BtnOK")  // disabled before the import: nothing happens
      .Click("BtnClear")
      .Do("nothing happened", ExpectDisplay(1))
      .Click("BtnImport");
  script.At(caption::Import).AwaitSelfClose();
  script.At(caption::NewTask).Click("BtnOK");
  script.AtMessage(message::TaskCreated)
      .Do("the dialog waits for the answer",
          [](QWidget*) {
            TForm* dialog = FindForm(caption::NewTask);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->Showing());
            // The result is still unset while the message is up; the dialog can only close with
            // true after the answer.
            EXPECT_EQ(dialog->ModalResult(), mrNone);
          })
      .Click("确定");
  NewTaskRun run(script);
  EXPECT_TRUE(run.result);
  EXPECT_EQ(run.imports, 1);
}

TEST(NewTask, EveryCallStartsBeforeTheImport) {
  // The first call is cancelled in display 2. The second must nevertheless start in display 1, so
  // nothing of the import may carry over between calls.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    ModalScript script;
    script.At(caption::NewTask).Do("before the import", ExpectDisplay(1)).Click("BtnImport");
    script.At(caption::Import).AwaitSelfClose();
    script.At(caption::NewTask).Click("BtnCancel");
    NewTaskRun run(script);
    EXPECT_FALSE(run.result);
  }
}
