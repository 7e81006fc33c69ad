// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The whole demo as a user walks it, in-process as the program body runs it: the road of one
// run, replays, cancelled steps, and closing the main window at every stage, also with each
// system's choices of how windows end and when input arrives. After every step the main window,
// whenever no dialog covers it, shows one consistent stage.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <map>
#include <string>

#include "Application.h"
#include "Demo.h"
#include "ModalScript.h"
#include "Pixels.h"
#include "RzShapeButton.h"
#include "ShowWatcher.h"
#include "SystemChoices.h"
#include "UserInput.h"
#include "WindowEnd.h"
#include "Windows.h"
#include "主窗口.h"

using namespace harness;

namespace {

ModalScript::Action ExpectStage(int AStage) {
  return [AStage](QWidget* AWindow) {
    EXPECT_EQ(CurrentStage(), AStage);
    Keep(Grab(AWindow), ("demo_stage" + std::to_string(AStage)).c_str());
  };
}

// Login, then stage 1 to the point where the main window shows stage AStage.
void WalkToStage(ModalScript& AScript, int AStage) {
  AScript.At(caption::Login).Click("BtnOK");
  auto main = AScript.At(caption::Main);
  main.Do("stage 1", ExpectStage(1));
  if (AStage == 1) return;
  main.Click("BtnNew");
  AScript.At(caption::NewTask).Click("BtnImport");
  AScript.At(caption::Import).AwaitSelfClose();
  AScript.At(caption::NewTask).Click("BtnOK");
  AScript.AtMessage(message::TaskCreated).Click("确定");
  main.Do("stage 2", ExpectStage(2));
  if (AStage == 2) return;
  main.Click("BtnExecute");
  AScript.At(caption::Placement).AwaitSelfClose();
  AScript.AtMessage(message::PlacementDone).Click("确定");
  main.Do("stage 3", ExpectStage(3));
}

// From stage 3 to the replay question, which is left open for the caller to answer.
void WalkToTheEnd(ModalScript& AScript, int APlayedBefore) {
  AScript.At(caption::Main).Click("btnExport");
  AScript.At(caption::Export).AwaitSelfClose();
  AScript.At(caption::Preview).Click("RzButton1");
  AScript.AtMessage(message::DemoOver).Do("the run is counted before the end messages", [APlayedBefore](QWidget*) {
    EXPECT_EQ(FM主窗口->PlayedCount(), APlayedBefore + 1);
  });
  AScript.AtMessage(message::DemoOver).Click("确定");
}

// Counts how often each window caption was shown, and checks that the main window is hidden
// whenever a login appears.
struct ShowLog {
  std::map<std::string, int> shown;
  ShowWatcher watcher{[this](QWidget* AWindow) {
    const std::string caption = Caption(AWindow);
    ++shown[caption];
    if (caption == caption::Login) {
      EXPECT_FALSE(FM主窗口->Showing()) << "the main window is hidden before a login";
    }
  }};
};

void Play(ModalScript& AScript) {
  AScript.SetCheck(StageInvariant(AScript));
  AScript.Start();
  FM主窗口->Play();
  EXPECT_TRUE(AScript.Finish());
}

}  // namespace

namespace {

// The top-level windows left besides the main one (its menus are no windows).
std::string WindowsLeftBesidesTheMain() {
  std::string left;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != FM主窗口->Widget() && window->windowType() != Qt::Popup)
      left += std::string(window->metaObject()->className()) + " '" + window->objectName().toStdString() + "' '" +
              Caption(window) + "' ";
  return left;
}

// Two runs, the second declined at its end; then every window but the main one ends, as the
// system in force ends windows (a call queued to a window whose form is gone would be dropped,
// and the window kept for good).
void RunAgainThenDecline(ModalScript& AScript) {
  AScript.AtMessage(message::Replay).Click("是(Y)");
  WalkToStage(AScript, 3);
  WalkToTheEnd(AScript, 1);
  AScript.AtMessage(message::Replay).Click("否(N)");
}

// ARuns completed, each with a login and a showing of the main window, and the last declined.
void ExpectRunsThenDeclined(ShowLog& ALog, int ARuns) {
  EXPECT_EQ(FM主窗口->PlayedCount(), ARuns);
  EXPECT_FALSE(FM主窗口->Showing());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_EQ(ALog.shown[caption::Login], ARuns);
  EXPECT_EQ(ALog.shown[caption::Main], ARuns);
  EXPECT_EQ(ALog.shown[caption::Placement], ARuns);
  EXPECT_EQ(ALog.shown[caption::Preview], ARuns);
}

void ExpectTwoRunsAndNoWindowButTheMain(ShowLog& ALog) {
  ExpectRunsThenDeclined(ALog, 2);
  EXPECT_TRUE(QTest::qWaitFor([] { return WindowsLeftBesidesTheMain().empty(); }, int(3 * WindowEndMoment.count())))
      << "still there: " << WindowsLeftBesidesTheMain();
}

// One full run to the replay question, then what the user answers and what follows, under one
// system's choices of how windows end, when input arrives and how key repeats are told.
struct AfterTheFirstRun {
  const char* name;
  const SystemChoices* choices;  // nullptr: the built system's
  void (*then)(ModalScript&);
  void (*expect)(ShowLog&);
};

const AfterTheFirstRun afterTheFirstRun[] = {
    {"DeclinedReplayEndsTheRoad", nullptr,
     [](ModalScript& AScript) { AScript.AtMessage(message::Replay).Click("否(N)"); },
     [](ShowLog& ALog) { ExpectRunsThenDeclined(ALog, 1); }},
    {"ReplayShowsStageOneAgainWithoutASecondModalLoop", nullptr,
     [](ModalScript& AScript) {
       AScript.AtMessage(message::Replay).Click("是(Y)");
       WalkToStage(AScript, 1);
       AScript.At(caption::Main)
           .Do("shown again inside the first loop",
               [](QWidget*) {
                 EXPECT_TRUE(FM主窗口->Showing());
                 EXPECT_TRUE(FM主窗口->InModalLoop());
                 EXPECT_EQ(FM主窗口->PlayedCount(), 1);
               })
           .RequestClose();
     },
     [](ShowLog& ALog) {
       EXPECT_EQ(ALog.shown[caption::Main], 2);
       EXPECT_FALSE(Application->Terminated());
     }},
    {"CancelledReplayLoginEndsTheProgramWithTheMainWindowHidden", nullptr,
     [](ModalScript& AScript) {
       AScript.AtMessage(message::Replay).Click("是(Y)");
       AScript.At(caption::Login).Click("BtnCancel");
     },
     [](ShowLog& ALog) {
       EXPECT_TRUE(Application->Terminated());
       EXPECT_FALSE(FM主窗口->Showing());
       EXPECT_EQ(FM主窗口->PlayedCount(), 1);
       EXPECT_EQ(ALog.shown[caption::Main], 1) << "the main window never came back";
     }},
    {"TwoRunsThenNoOnLinux", &LinuxChoices, RunAgainThenDecline, ExpectTwoRunsAndNoWindowButTheMain},
    {"TwoRunsThenNoOnWindows", &WindowsChoices, RunAgainThenDecline, ExpectTwoRunsAndNoWindowButTheMain},
    {"TwoRunsThenNoOnWeb", &WebChoices, RunAgainThenDecline, ExpectTwoRunsAndNoWindowButTheMain},
};

}  // namespace

class DemoAfterTheFirstRun : public ::testing::TestWithParam<AfterTheFirstRun> {};

TEST_P(DemoAfterTheFirstRun, GoesAsAnswered) {
  if (GetParam().choices) UseChoices(*GetParam().choices);
  PrepareDemo();
  EXPECT_FALSE(FM主窗口->Showing());
  EXPECT_EQ(FM主窗口->PlayedCount(), 0);
  ShowLog log;
  ModalScript script;
  WalkToStage(script, 3);
  script.At(caption::Main).Click("BtnExecute").Click("BtnNew").Do("disabled buttons did nothing", ExpectStage(3));
  WalkToTheEnd(script, 0);
  GetParam().then(script);
  Play(script);
  GetParam().expect(log);
}

INSTANTIATE_TEST_SUITE_P(Answers, DemoAfterTheFirstRun, ::testing::ValuesIn(afterTheFirstRun),
                         [](const ::testing::TestParamInfo<AfterTheFirstRun>& AInfo) {
                           return std::string(AInfo.param.name);
                         });

TEST(Demo, ACancelledNewTaskRestoresStageOne) {
  PrepareDemo();
  ModalScript script;
  WalkToStage(script, 1);
  auto main = script.At(caption::Main);
  main.Do("click a transparent corner of the start bar", [](QWidget*) {
    auto* bar = Find<TRzShapeButton>(FM主窗口, "btn分班之旅");
    ASSERT_NE(bar, nullptr);
    QWidget* w = bar->Widget();
    ClickAt(FM主窗口->Widget(), w->mapTo(FM主窗口->Widget(), QPoint(1, 1)));
  });
  main.Do("nothing opened", ExpectStage(1)).Click("btn分班之旅");
  script.At(caption::NewTask)
      .Do("stage 1 waits behind the dialog",
          [](QWidget*) {
            EXPECT_FALSE(FindControl(FM主窗口, "BtnNew")->Enabled());
            EXPECT_FALSE(FindControl(FM主窗口, "Shape1")->Visible());
            EXPECT_FALSE(FindControl(FM主窗口, "指示1")->Visible());
            EXPECT_TRUE(FindControl(FM主窗口, "Image1")->Visible());
            EXPECT_TRUE(FindControl(FM主窗口, "btn分班之旅")->Visible());
          })
      .Click("BtnCancel");
  main.Do("stage 1 again", ExpectStage(1)).Click("BtnNew");
  script.At(caption::NewTask).RequestClose();
  main.Do("stage 1 again", ExpectStage(1)).RequestClose();
  Play(script);
  EXPECT_EQ(FM主窗口->PlayedCount(), 0);
}

TEST(Demo, ClosingTheMainWindowEndsTheProgramInEveryStage) {
  PrepareDemo();
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    ModalScript script;
    WalkToStage(script, stage);
    script.At(caption::Main).RequestClose();
    Play(script);
    EXPECT_FALSE(FM主窗口->Showing());
    EXPECT_FALSE(Application->Terminated());
  }
  // And in a replay, where the window was shown without a loop of its own.
  ModalScript script;
  WalkToStage(script, 3);
  WalkToTheEnd(script, 0);
  script.AtMessage(message::Replay).Click("是(Y)");
  WalkToStage(script, 2);
  script.At(caption::Main).RequestClose();
  Play(script);
  EXPECT_FALSE(FM主窗口->Showing());
  EXPECT_EQ(FM主窗口->PlayedCount(), 1);
}
