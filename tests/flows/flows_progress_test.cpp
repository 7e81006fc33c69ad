// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The three timed progress dialogs through whole runs: every tick's bar value, the passes, the
// pace on the driven clock, that the user cannot end them, and a tick that arrives after the
// close request.
#include <gtest/gtest.h>

#include <QWidget>

#include "Application.h"
#include "Demo.h"
#include "DrivenClock.h"
#include "ModalScript.h"
#include "Pixels.h"
#include "RzProgressBar.h"
#include "ShowWatcher.h"
#include "Timer.h"
#include "UserInput.h"
#include "Windows.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"

using namespace harness;
using namespace std::chrono_literals;

namespace {

struct ProgressCase {
  const char* caption;
  int passes;
  bool timerRunsToTheEnd;  // the placement leaves its timer on until the window is freed
  void (*dialog)(TComponent*);
};

const ProgressCase cases[] = {
    {caption::Import, 1, false, 导入名单进度窗::Dialog},
    {caption::Placement, 3, true, 分班进度窗::Dialog},
    {caption::Export, 1, false, 导出结果进度窗::Dialog},
};

// What the bar holds after each tick: 1 to 49 parts per pass, then back to 0 between passes,
// full at the end.
std::vector<int> ExpectedParts(int APasses) {
  std::vector<int> parts;
  for (int pass = 1; pass <= APasses; ++pass) {
    for (int p = 1; p < 50; ++p) parts.push_back(p);
    parts.push_back(pass < APasses ? 0 : 50);
  }
  return parts;
}

// Watches one progress dialog from the moment it appears: every tick's bar values and time, and
// one late tick delivered after the tick that asked the window to close.
struct TickRecorder {
  std::vector<int> parts, percents;
  std::vector<DrivenClock::Duration> times;
  bool timerOnAtClose = false;
  int partsAfterLateTick = -1, resultAfterLateTick = -1;
  QImage halfway;

  void Attach(QWidget* AWindow) {
    TForm* form = FormOf(AWindow);
    auto* timer = FindOwned<TTimer>(form, "Timer1");
    auto* bar = Find<TRzProgressBar>(form, "RzProgressBar1");
    ASSERT_TRUE(timer && bar);
    EXPECT_EQ(bar->PartsComplete(), 0);
    TNotifyEvent tick = timer->OnTimer;
    timer->OnTimer = [this, form, timer, bar, tick](TObject* ASender) {
      tick(ASender);
      parts.push_back(bar->PartsComplete());
      percents.push_back(bar->Percent());
      times.push_back(TheClock().Now());
      if (parts.size() == 25) halfway = Grab(bar->Widget());
      if (form->ModalResult() != mrNone && partsAfterLateTick < 0) {
        timerOnAtClose = timer->Enabled();
        tick(ASender);  // the platform may still deliver one before the window goes
        partsAfterLateTick = bar->PartsComplete();
        resultAfterLateTick = form->ModalResult();
      }
    };
  }
};

}  // namespace

TEST(Progress, EachDialogFillsItsBarInTwoPercentStepsAndClosesItself) {
  PrepareDemo();
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.caption);
    TickRecorder recorder;
    ShowWatcher watcher([&](QWidget* AWindow) {
      if (Caption(AWindow) == c.caption) recorder.Attach(AWindow);
    });
    ModalScript script;
    script.At(c.caption)
        .Do("no close button",
            [](QWidget* AWindow) { EXPECT_FALSE(AWindow->windowFlags() & Qt::WindowCloseButtonHint); })
        .RequestClose()
        .Press(Qt::Key_F4, Qt::AltModifier)
        .Press(Qt::Key_Escape)
        .Press(Qt::Key_Return)
        .Do("still running",
            [](QWidget* AWindow) {
              EXPECT_TRUE(AWindow->isVisible());
              EXPECT_EQ(FormOf(AWindow)->ModalResult(), mrNone);
            })
        .AwaitSelfClose();
    script.Start();
    c.dialog(FM主窗口);
    EXPECT_TRUE(script.Finish());

    EXPECT_EQ(recorder.parts, ExpectedParts(c.passes));
    std::vector<int> percents;
    for (int p : ExpectedParts(c.passes)) percents.push_back(p * 2);
    EXPECT_EQ(recorder.percents, percents);
    // Ten milliseconds a tick, the placement's 2 ms included: no timer ticks faster.
    for (std::size_t i = 1; i < recorder.times.size(); ++i)
      EXPECT_EQ(recorder.times[i] - recorder.times[i - 1], 10ms) << "tick " << i;
    EXPECT_EQ(recorder.timerOnAtClose, c.timerRunsToTheEnd);
    EXPECT_EQ(recorder.partsAfterLateTick, 50) << "a late tick leaves the bar full";
    EXPECT_EQ(recorder.resultAfterLateTick, mrCancel) << "and only repeats the close request";

    // Halfway through the first pass the left of the bar is filled and the right is not.
    ASSERT_FALSE(recorder.halfway.isNull());
    Keep(recorder.halfway, (std::string("progress_halfway_") + c.caption).c_str());
    const int w = recorder.halfway.width(), mid = recorder.halfway.height() / 2;
    EXPECT_FALSE(Near(ColorAt(recorder.halfway, {w / 8, mid}), ColorAt(recorder.halfway, {w * 7 / 8, mid}), 24));
  }
}
