// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The script runner's own failures: a flow that goes wrong must fail the test and still return,
// never hang it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QWidget>

#include "Application.h"
#include "ModalScript.h"
#include "ProbeForm.h"
#include "RzButton.h"

using namespace harness;
using namespace std::chrono_literals;

namespace {

// The runner's failures come at its deadlines: short ones here, the same road as the defaults.
constexpr ScriptDeadlines Short{.step = 500ms, .selfClose = 500ms, .trailing = 500ms};

// The probe waits for a window that never comes; its own loop must be ended for it.
int ResultWhenExpectingAnotherWindow = -1;
void ExpectAnotherWindow() {
  TProbe probe(Application);
  ModalScript script(Short);
  script.At("Nobody").Click("Ok");
  script.Start();
  ResultWhenExpectingAnotherWindow = probe.ShowModal();
  script.Finish();
}

// A message box nobody expects stays up after the last step.
int ResultWithAnUnexpectedBox = -1;
void LeaveAnUnexpectedBox() {
  TProbe probe(Application);
  probe.Ok->OnClick = [](TObject*) { Application->MessageBox("没人等它", "提示", MB_ICONINFORMATION); };
  ModalScript script(Short);
  script.At("Probe").Click("Ok");
  script.Start();
  ResultWithAnUnexpectedBox = probe.ShowModal();
  script.Finish();
}

// The flow ends before the script does.
void EndEarly() {
  TProbe probe(Application);
  ModalScript script;
  script.At("Probe").Click("Ok");
  script.At("Later").Click("Ok");
  script.Start();
  probe.ShowModal();
  script.Finish();
}

// A check that finds a fault fails the script at once.
bool FailedByCheck = false;
void FailACheck() {
  TProbe probe(Application);
  ModalScript script;
  script.SetCheck([&script](QWidget* ATop) {
    if (ATop) script.Fail("the check found a fault");
  });
  script.At("Probe").Click("Ok");
  script.Start();
  probe.ShowModal();
  FailedByCheck = script.Failed();
  script.Finish();
}

}  // namespace

TEST(Harness, AWindowThatNeverComesFailsAndEndsTheLoops) {
  EXPECT_NONFATAL_FAILURE(ExpectAnotherWindow(), "unexpected window 'Probe' instead");
  EXPECT_EQ(ResultWhenExpectingAnotherWindow, mrCancel);
  EXPECT_TRUE(Application->Terminated());
}

TEST(Harness, AnUnexpectedMessageBoxFailsAndIsDismissed) {
  EXPECT_NONFATAL_FAILURE(LeaveAnUnexpectedBox(), "unexpected window '提示' saying '没人等它' after the last step");
  EXPECT_EQ(ResultWithAnUnexpectedBox, mrCancel);
}

TEST(Harness, StepsLeftWhenTheFlowEndsAreReportedMissing) { EXPECT_NONFATAL_FAILURE(EndEarly(), "step 2: Later"); }

TEST(Harness, AFailedCheckFailsTheScript) {
  EXPECT_NONFATAL_FAILURE(FailACheck(), "the check found a fault");
  EXPECT_TRUE(FailedByCheck);
}
