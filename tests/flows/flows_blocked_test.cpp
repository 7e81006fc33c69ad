// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Windows under a modal window take no action. The toolkit keeps mouse and keyboard from them,
// but a screen reader reaches their controls through the accessibility interfaces: at every
// modal step of a run, the controls of the windows below are pressed that way. They read as
// disabled, offer no press, a press changes nothing, and the run ends as it would without them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "AccessibleFactory.h"
#include "Control.h"
#include "Demo.h"
#include "Form.h"
#include "ModalScript.h"
#include "ShowWatcher.h"
#include "Windows.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

using namespace harness;

namespace {

// A control of a window below the modal one: the window's caption and the control's name.
struct Below {
  const char* window;
  const char* control;
};

// Presses every control of ABelow through its accessible press action, after checking that a
// screen reader is told it cannot be pressed now.
ModalScript::Action PressBelow(std::vector<Below> ABelow) {
  return [ABelow](QWidget* AModal) {
    for (const Below& below : ABelow) {
      SCOPED_TRACE(Caption(AModal) + ": " + below.window + " / " + below.control);
      TForm* form = FindForm(below.window);
      ASSERT_NE(form, nullptr);
      TControl* control = FindControl(form, below.control);
      ASSERT_NE(control, nullptr);
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(control->Widget());
      ASSERT_NE(item, nullptr);
      ASSERT_NE(item->actionInterface(), nullptr);
      EXPECT_TRUE(item->state().disabled);
      EXPECT_TRUE(item->actionInterface()->actionNames().isEmpty());
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
  };
}

// What a press left behind: still the same window on top, and nothing else opened.
ModalScript::Action StillOnTop(std::string ACaption, size_t AWindows) {
  return [ACaption, AWindows](QWidget* ATop) {
    QApplication::processEvents();
    EXPECT_EQ(Caption(TopWindow()), ACaption);
    EXPECT_EQ(Caption(ATop), ACaption);
    EXPECT_EQ(VisibleWindows().size(), AWindows) << "a press opened a window";
  };
}

TEST(BlockedWindows, ControlsUnderEveryModalWindowTakeNoPressAndTheRunEndsAsUsual) {
  AssumeAssistiveTechnology(true);
  PrepareDemo();
  ModalScript script;
  script.SetCheck(StageInvariant(script));

  const Below newTask{caption::Main, "BtnNew"}, startBar{caption::Main, "btn分班之旅"};
  const Below execute{caption::Main, "BtnExecute"}, exportResult{caption::Main, "btnExport"};
  const Below import{caption::NewTask, "BtnImport"}, cancel{caption::NewTask, "BtnCancel"};
  const Below clear{caption::NewTask, "BtnClear"}, create{caption::NewTask, "BtnOK"};

  // Each modal step with the controls below it that a press would have run, and how many
  // windows are up there.
  script.At(caption::Login).Do("press the hidden main window", PressBelow({newTask, startBar}));
  script.At(caption::Login).Do("nothing", StillOnTop(caption::Login, 1)).Click("BtnOK");
  script.At(caption::Main).Click("BtnNew");
  script.At(caption::NewTask).Do("press the main window", PressBelow({newTask, startBar}));
  script.At(caption::NewTask).Do("nothing", StillOnTop(caption::NewTask, 2)).Click("BtnImport");
  script.At(caption::Import).Do("press both windows below", PressBelow({import, cancel, newTask, startBar}));
  script.At(caption::Import).AwaitSelfClose();
  script.At(caption::NewTask).Do("nothing", StillOnTop(caption::NewTask, 2)).Click("BtnOK");
  script.AtMessage(message::TaskCreated).Do("press both windows below", PressBelow({create, clear, cancel, startBar}));
  script.AtMessage(message::TaskCreated).Do("nothing", StillOnTop("提示", 3)).Click("确定");
  script.At(caption::Main).Click("BtnExecute");
  script.At(caption::Placement).Do("press the main window", PressBelow({execute}));
  script.At(caption::Placement).AwaitSelfClose();
  script.AtMessage(message::PlacementDone).Do("press the main window", PressBelow({execute}));
  script.AtMessage(message::PlacementDone).Do("nothing", StillOnTop("提示", 2)).Click("确定");
  script.At(caption::Main).Click("btnExport");
  script.At(caption::Export).Do("press the main window", PressBelow({exportResult}));
  script.At(caption::Export).AwaitSelfClose();
  script.At(caption::Preview).Do("press the main window", PressBelow({exportResult}));
  script.At(caption::Preview).Do("nothing", StillOnTop(caption::Preview, 2)).Click("RzButton1");
  script.AtMessage(message::DemoOver).Do("press the main window", PressBelow({exportResult}));
  script.AtMessage(message::DemoOver).Do("nothing", StillOnTop("提示", 2)).Click("确定");
  script.AtMessage(message::Replay).Do("press the main window", PressBelow({exportResult}));
  script.AtMessage(message::Replay).Do("nothing", StillOnTop("提示", 2)).Click("否(N)");
  script.Start();
  FM主窗口->Play();
  EXPECT_TRUE(script.Finish());
  AssumeAssistiveTechnology(false);
  EXPECT_EQ(FM主窗口->PlayedCount(), 1);
  EXPECT_FALSE(FM主窗口->Showing());
}

// A unit's Dialog called again while its window is up (only code can: that window blocks the
// rest), and how the first run ends.
struct Reentry {
  const char* window;
  std::function<void()> dialog;  // calls the unit's Dialog
  std::function<TForm*()> variable;  // the unit's global instance
  std::function<void(ModalScript::Window&)> finish;
};

TEST(DialogReentry, ASecondCallWhileTheWindowIsUpOpensNothingAndLeavesItAndItsVariableAlone) {
  PrepareDemo();
  const auto click = [](const char* AName) { return [AName](ModalScript::Window& AWindow) { AWindow.Click(AName); }; };
  const auto selfClose = [](ModalScript::Window& AWindow) { AWindow.AwaitSelfClose(); };
  const Reentry cases[] = {
      {caption::Login, [] { EXPECT_FALSE(登录::Dialog()); }, [] { return FM登录; }, click("BtnCancel")},
      {caption::NewTask, [] { EXPECT_FALSE(新建任务::Dialog(FM主窗口)); }, [] { return FM新建任务; },
       click("BtnCancel")},
      {caption::Import, [] { 导入名单进度窗::Dialog(FM主窗口); }, [] { return FM导入名单进度窗; }, selfClose},
      {caption::Placement, [] { 分班进度窗::Dialog(FM主窗口); }, [] { return FM分班进度窗; }, selfClose},
      {caption::Export, [] { 导出结果进度窗::Dialog(FM主窗口); }, [] { return FM导出结果进度窗; }, selfClose},
      {caption::Preview, [] { 结果Excel::Dialog(FM主窗口); }, [] { return FM结果Excel; }, click("RzButton1")},
  };
  for (const Reentry& c : cases) {
    SCOPED_TRACE(c.window);
    ModalScript script;
    ModalScript::Window window = script.At(c.window);
    window.Do("call Dialog again", [&c](QWidget* AWindow) {
      TForm* shown = c.variable();
      ASSERT_EQ(FormOf(AWindow), shown);
      int opened = 0;
      {
        ShowWatcher watcher([&opened](QWidget*) { ++opened; });
        c.dialog();
      }
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(c.variable(), shown);
      EXPECT_TRUE(shown->Showing());
      EXPECT_EQ(TopWindow(), AWindow);
    });
    c.finish(window);
    script.Start();
    c.dialog();
    EXPECT_TRUE(script.Finish());
  }
}

}  // namespace
