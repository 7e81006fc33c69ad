// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The start of the program and its login: what exists before the login shows, and every way
// out of it. The demo runs in-process as the program body runs it; each case is a process.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Application.h"
#include "Demo.h"
#include "ModalScript.h"
#include "RzBitBtn.h"
#include "RzEdit.h"
#include "ShowWatcher.h"
#include "UserInput.h"
#include "Windows.h"
#include "主窗口.h"

using namespace harness;

namespace {

// ASSERT_NE returns from this helper alone, so after a failed lookup the caller still carries on
// with its own steps.
void ExpectFocusOnCancel(QWidget* AWindow) {
  auto* cancel = Find<TRzBitBtn>(FormOf(AWindow), "BtnCancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->Focused()) << "keyboard focus starts on 取消, the first control that takes it";
}

// A way out of the first login: what the user does there.
struct WayOut {
  const char* name;
  // Receives the login's script window and only queues steps on it; they run once the script has
  // started. A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*steps)(ModalScript::Window&);
};

// Each name becomes the last part of a test name, so it must be unique and hold only letters and
// digits: "AltF4" runs as Ways/FirstLoginWayOut.EndsTheProgram/AltF4.
const WayOut waysOut[] = {
    {"CancelButton", [](ModalScript::Window& w) { w.Click("BtnCancel"); }},
    {"TitleBarClose", [](ModalScript::Window& w) { w.RequestClose(); }},
    {"AltF4", [](ModalScript::Window& w) { w.Press(Qt::Key_F4, Qt::AltModifier); }},
    {"EnterOnTheFocusedCancel",
     [](ModalScript::Window& w) { w.Do("focus", ExpectFocusOnCancel).Press(Qt::Key_Return); }},
    {"SpaceOnTheFocusedCancel",
     [](ModalScript::Window& w) { w.Do("focus", ExpectFocusOnCancel).Press(Qt::Key_Space); }},
    {"CancelAfterEscAndClicksOnLockedControlsChangedNothing",
     [](ModalScript::Window& w) {
       // Escape must leave this login open, unlike the new-task dialog, which it cancels. The
       // closing click on BtnCancel is what ends the case.
       w.Press(Qt::Key_Escape)
           .Click("edUserCode")
           .Click("edPassword")
           .Click("lbNetSetting")
           .Click("sLabelFX1")
           .Do("still the same login",
               [](QWidget* AWindow) {
                 TForm* form = FormOf(AWindow);
                 ASSERT_NE(form, nullptr);
                 EXPECT_TRUE(form->Showing());
                 // A result other than mrNone would mean that one of the inputs had already
                 // answered the dialog.
                 EXPECT_EQ(form->ModalResult(), mrNone);
                 EXPECT_EQ(Find<TRzEdit>(form, "edUserCode")->Text(), "(示意帐号)");
                 // DisplayText is what the edit paints, so this compares the mask and not the
                 // stored text.
                 EXPECT_EQ(Find<TRzEdit>(form, "edPassword")->DisplayText(), "********");
                 ExpectFocusOnCancel(AWindow);
               })
           .Click("BtnCancel");
     }},
};

}  // namespace

class FirstLoginWayOut : public testing::TestWithParam<WayOut> {};

// Starts the program, leaves the first login that way and expects the program to end there
// without the main window ever appearing.
TEST_P(FirstLoginWayOut, EndsTheProgram) {
  PrepareDemo();
  ASSERT_NE(FM主窗口, nullptr);
  EXPECT_FALSE(FM主窗口->Showing());
  bool mainShown = false;
  // The |= keeps the flag set once the main window has been shown, even if other windows follow.
  // Looking at Showing() at the end alone would miss a window that appeared and was hidden again.
  ShowWatcher watcher([&](QWidget* AWindow) { mainShown |= AWindow == FM主窗口->Widget(); });
  ModalScript script;
  auto login = script.At(caption::Login);
  // The steps have to be queued before Play, which doesn't return until the login has been left.
  GetParam().steps(login);
  script.Start();
  FM主窗口->Play();
  EXPECT_TRUE(script.Finish());
  EXPECT_TRUE(Application->Terminated()) << "a cancelled first login ends the program";
  EXPECT_FALSE(mainShown);
  EXPECT_FALSE(FM主窗口->Showing());
  EXPECT_EQ(FM主窗口->PlayedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, FirstLoginWayOut, testing::ValuesIn(waysOut),
                         [](const testing::TestParamInfo<WayOut>& AInfo) { return std::string(AInfo.param.name); });

TEST(FirstLogin, LoginOpensTheMainWindowModallyInStageOne) {
  PrepareDemo();
  ASSERT_NE(FM主窗口, nullptr);
  EXPECT_EQ(Application->MainForm(), FM主窗口);
  int logins = 0;
  // The checks run at the moment a login appears, a state that can't be seen any more after Play
  // returns.
  ShowWatcher watcher([&](QWidget* AWindow) {
    if (Caption(AWindow) != caption::Login) return;
    ++logins;
    EXPECT_FALSE(FM主窗口->Showing()) << "the main window is hidden before the login shows";
    EXPECT_EQ(FM主窗口->PlayedCount(), 0);
  });
  ModalScript script;
  script.SetCheck(StageInvariant(script));
  script.At(caption::Login)
      .Do("look at the login",
          [](QWidget* AWindow) {
            TForm* login = FormOf(AWindow);
            ASSERT_NE(login, nullptr);
            EXPECT_EQ(login->ClientWidth(), 354);
            EXPECT_EQ(login->ClientHeight(), 212);
            // geometry() leaves out the window frame, and availableGeometry() the space the system
            // reserves, such as a taskbar. QRect::center() rounds down: with 1920 available pixels
            // from 0 the centre is 959, which a 354 pixel wide login meets at x = 783 (783 to
            // 1136).
            EXPECT_EQ(AWindow->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
            EXPECT_FALSE(Find<TRzEdit>(login, "edUserCode")->Enabled());
            EXPECT_FALSE(Find<TRzEdit>(login, "edPassword")->Enabled());
            ExpectFocusOnCancel(AWindow);
          })
      .Click("BtnOK");
  script.At(caption::Main)
      .Do("look at the main window",
          [](QWidget* AWindow) {
            EXPECT_EQ(AWindow, FM主窗口->Widget());
            EXPECT_TRUE(FM主窗口->InModalLoop());
            EXPECT_EQ(FM主窗口->ClientWidth(), 974);
            EXPECT_EQ(FM主窗口->ClientHeight(), 635);
            EXPECT_EQ(CurrentStage(), 1);
            EXPECT_EQ(FindForm(caption::Login), nullptr) << "the login is freed once it closed";
            EXPECT_EQ(FM主窗口->PlayedCount(), 0);
          })
      .RequestClose();
  script.Start();
  FM主窗口->Play();
  EXPECT_TRUE(script.Finish());
  // Also proves that the watcher's checks ran: with no login seen they would have passed
  // unnoticed.
  EXPECT_EQ(logins, 1);
  EXPECT_FALSE(FM主窗口->Showing());
  EXPECT_FALSE(Application->Terminated()) << "closing the modal main window ends its loop, nothing more";
}
