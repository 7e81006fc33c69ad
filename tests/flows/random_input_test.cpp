// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A few thousand seeded random clicks and keys into whatever window is on top, message boxes and
// progress dialogs included: nothing may crash or hang, and the main window keeps one
// consistent stage whenever no dialog covers it. Each case plays one seed of a fixed table, so the
// suite gives the same answer every run; by hand, VEXLOR_RANDOM_SEEDS=new draws new seeds and
// VEXLOR_RANDOM_SEEDS=S1,S2 replays given ones. The seed is printed, and named by a failure
// (VEXLOR_EVENTS changes how many moves are made). Time is the driven clock's, run forward only
// while the user waits for a progress window, so a seed replays the same path every run: the
// path's digest is printed to compare runs by.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AfterEvents.h"
#include "Application.h"
#include "Demo.h"
#include "DrivenClock.h"
#include "SettledWindows.h"
#include "StageReading.h"
#include "UserInput.h"
#include "Windows.h"
#include "主窗口.h"

using namespace harness;

namespace {

// How long, on the wall clock, no move may be possible before the run counts as hung.
constexpr std::chrono::seconds HangLimit{20};

unsigned EnvOr(const char* AName, unsigned ADefault) {
  const char* value = std::getenv(AName);
  return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : ADefault;
}

// Seeds that between them cover the login, every stage, completed runs and replays. ctest lists
// one case per seed once, when the program is built, so the cases are named by their place in
// the table, whatever VEXLOR_RANDOM_SEEDS asks for at run time.
constexpr unsigned FixedSeeds[] = {20240917, 3141592653, 2718281828};
constexpr int SeedCount = static_cast<int>(std::size(FixedSeeds));

// The seed of the case at APlace: the table's, or what VEXLOR_RANDOM_SEEDS asks for: "new", a new
// seed for every case, or a comma-separated list played by the first cases (0 when the list is
// shorter: the case has nothing to play).
unsigned SeedAt(int APlace) {
  const char* asked = std::getenv("VEXLOR_RANDOM_SEEDS");
  if (!asked || !*asked) return FixedSeeds[APlace];
  if (std::string(asked) == "new") return std::random_device{}() | 1u;
  std::stringstream list(asked);
  std::string item;
  for (int place = 0; std::getline(list, item, ','); ++place)
    if (place == APlace) return static_cast<unsigned>(std::stoul(item));
  return 0;
}

// Plays the user who clicks and types at random on settled windows, one move each time the
// event loop has delivered the last one's consequences.
class RandomUser {
public:
  RandomUser(unsigned ASeed, int AMoves) : random_(ASeed), movesLeft_(AMoves) {
    hang_.setSingleShot(true);
    QObject::connect(&hang_, &QTimer::timeout, &looks_, [this] {
      if (!finished_) Finish("no move possible for " + std::to_string(HangLimit.count()) + " s: a hang?");
    });
  }

  void Start() {
    hang_.start(HangLimit);
    looks_.Start();
  }
  void Stop() {
    looks_.Stop();
    hang_.stop();
  }
  int MovesLeft() const { return movesLeft_; }
  // FNV-1a over every move made: equal for runs that went the same way.
  std::uint64_t PathDigest() const { return digest_; }
  int Logins() const { return logins_; }
  const std::string& Failure() const { return failure_; }
  const std::string& LastMove() const { return lastMove_; }

private:
  enum class Kind { Click, Key, Close };
  struct Move {
    Kind kind;
    QPoint point;  // clicks, in the window
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QPointer<QWidget> closing;  // the window a close request goes to
  };

  void Look() {
    // A menu runs no loop of its own, so Terminate leaves it open.
    if (finished_) return CloseMenus();
    // The last move may have opened a modal window that waits for input: end from here.
    if (movesLeft_ <= 0) return Finish({});
    if (pending_) return;
    QWidget* top = TopWindow();
    if (!top || !settled_.Settled(top)) return;
    Check(top);
    if (movesLeft_ <= 0) return;
    // Progress windows want no input: a few pokes each rather than moves for as long as they
    // run, which would also tie the run to the clock and spoil the replay by seed.
    const std::string caption = Caption(top);
    if (caption == caption::Import || caption == caption::Placement || caption == caption::Export) {
      if (top != poked_) {
        poked_ = top;
        pokes_ = 0;
      }
      if (pokes_ == 3) return Wait();
      ++pokes_;
    }
    const Move move = Plan(top);
    if (Quits(top, move) && !OneIn(2000)) return looks_.LookAgain();
    hang_.start(HangLimit);
    pending_ = true;
    --movesLeft_;
    QPointer<QWidget> target = top;
    QMetaObject::invokeMethod(
        &looks_,
        [this, target, move] {
          pending_ = false;
          if (target && target->isVisible()) Perform(target, move);
        },
        Qt::QueuedConnection);
  }

  // The clock runs to the next tick, as time passes for a user who waits.
  void Wait() {
    pending_ = true;
    hang_.start(HangLimit);  // waiting for a progress window is no hang
    QMetaObject::invokeMethod(
        &looks_,
        [this] {
          pending_ = false;
          TheClock().Step();  // none runs when the window has just closed itself
        },
        Qt::QueuedConnection);
  }

  // What a user could see go wrong.
  void Check(QWidget* ATop) {
    std::string failure;
    if (ATop == FM主窗口->Widget() && FM主窗口->ModalResult() == mrNone) {  // not one that is closing
      const StageReading reading = ReadStage(FM主窗口);
      if (!reading.problem.empty()) failure = "main window: " + reading.problem;
    }
    if (Caption(ATop) == caption::NewTask) {
      TForm* dialog = FormOf(ATop);
      if (FindControl(dialog, "BtnClear")->Enabled() == FindControl(dialog, "BtnImport")->Enabled())
        failure = "new task: 清空数据 and 导入名单 not exactly one enabled";
    }
    if (Caption(ATop) == caption::Login && ATop != lastLogin_) {
      lastLogin_ = ATop;
      ++logins_;
      if (FM主窗口->Showing()) failure = "the main window is visible behind a login";
    }
    if (!failure.empty()) Finish(failure);
  }

  Move Plan(QWidget* ATop) {
    const int roll = Between(0, 99);
    Move move{Kind::Click, RandomPoint(ATop)};
    if (roll < 45) {
      move.point = SomethingToClick(ATop);
    } else if (roll < 92 && roll >= 70) {
      static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
          {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
          {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Y, Qt::NoModifier},     {Qt::Key_N, Qt::NoModifier},
          {Qt::Key_F4, Qt::AltModifier},    {Qt::Key_A, Qt::NoModifier},
      };
      const auto& [key, modifiers] = keys[Between(0, std::size(keys) - 1)];
      move = Move{Kind::Key, {}, key, modifiers};
    } else if (roll >= 92) {
      // Mostly the top window; now and then one below it, which its modal window blocks. The
      // toolkit lists windows in no fixed order: sorted, a seed picks the same one every run.
      std::vector<QWidget*> windows = VisibleWindows();
      std::ranges::sort(windows, {}, [](QWidget* AWindow) { return std::pair(Caption(AWindow), Text(AWindow)); });
      move = Move{Kind::Close};
      move.closing = roll < 96 || windows.empty() ? ATop : windows[Between(0, windows.size() - 1)];
    }
    return move;
  }

  // Moves that leave the run: cancelling a login (which ends the program for good), closing
  // the main window, declining the replay. They stay possible but rare, so that runs go deep.
  // Keys go to the window's focused control even before the window is active, so focus is
  // judged by the window, not by the application.
  static bool Quits(QWidget* ATop, const Move& AMove) {
    const std::string caption = Caption(ATop);
    if (AMove.kind == Kind::Close)
      return AMove.closing && (Caption(AMove.closing) == caption::Login || Caption(AMove.closing) == caption::Main);
    if (AMove.kind == Kind::Key && AMove.key == Qt::Key_F4)
      return caption == caption::Login || caption == caption::Main;
    if (caption == caption::Login) {
      const TControl* cancel = FindControl(FormOf(ATop), "BtnCancel");
      if (AMove.kind == Kind::Click)
        return cancel->Widget()->rect().contains(cancel->Widget()->mapFrom(ATop, AMove.point));
      return (AMove.key == Qt::Key_Return || AMove.key == Qt::Key_Space) && ATop->focusWidget() == cancel->Widget();
    }
    if (Text(ATop).find(message::Replay) != std::string::npos) {
      QAbstractButton* no = FindButton(ATop, "否(N)");
      if (AMove.kind == Kind::Click) return no->rect().contains(no->mapFrom(ATop, AMove.point));
      return AMove.key == Qt::Key_N ||
             ((AMove.key == Qt::Key_Return || AMove.key == Qt::Key_Space) && ATop->focusWidget() == no);
    }
    return false;
  }

  void Perform(QWidget* AWindow, const Move& AMove) {
    lastMove_ = "'" + Caption(AWindow) + "': ";
    switch (AMove.kind) {
      case Kind::Click:
        lastMove_ += "click at " + std::to_string(AMove.point.x()) + "," + std::to_string(AMove.point.y());
        break;
      case Kind::Key:
        lastMove_ += "key " + QKeySequence(AMove.key | AMove.modifiers).toString().toStdString();
        break;
      case Kind::Close:
        lastMove_ += "close request to '" + Caption(AMove.closing) + "'";
        break;
    }
    for (const unsigned char c : lastMove_) digest_ = (digest_ ^ c) * 0x100000001b3ull;
    switch (AMove.kind) {
      case Kind::Click:
        return ClickAt(AWindow, AMove.point);
      case Kind::Key:
        return PressKey(AWindow, AMove.key, AMove.modifiers);
      case Kind::Close:
        if (AMove.closing) RequestClose(AMove.closing);
        return;
    }
  }

  QPoint RandomPoint(QWidget* AWindow) {
    return QPoint(Between(0, AWindow->width() - 1), Between(0, AWindow->height() - 1));
  }

  // The centre of a visible control of a form (decorations included: clicks pass through
  // them), or of a message box's button.
  QPoint SomethingToClick(QWidget* AWindow) {
    std::vector<QWidget*> targets;
    if (TForm* form = FormOf(AWindow)) {
      for (TControl* c : AllControls(form))
        if (c->Widget()->isVisibleTo(AWindow)) targets.push_back(c->Widget());
    } else {
      for (QAbstractButton* b : AWindow->findChildren<QAbstractButton*>()) targets.push_back(b);
    }
    if (targets.empty()) return RandomPoint(AWindow);
    QWidget* target = targets[Between(0, targets.size() - 1)];
    return target->mapTo(AWindow, target->rect().center());
  }

  // After the last move, or on a failure: end every loop so that Play returns.
  void Finish(const std::string& AFailure) {
    if (failure_.empty()) failure_ = AFailure;
    movesLeft_ = 0;
    if (finished_) return;
    finished_ = true;
    Application->Terminate();
    CloseMenus();
  }

  int Between(int ALow, int AHigh) { return std::uniform_int_distribution<int>(ALow, AHigh)(random_); }
  int Between(int ALow, std::size_t AHigh) { return Between(ALow, static_cast<int>(AHigh)); }
  bool OneIn(int AChances) { return Between(1, AChances) == 1; }

  std::mt19937 random_;
  int movesLeft_;
  bool pending_ = false, finished_ = false;
  AfterEvents looks_{[this] { Look(); }};
  QTimer hang_;  // wall clock: a safety net, never what paces the moves
  SettledWindows settled_;
  std::uint64_t digest_ = 0xcbf29ce484222325ull;
  QPointer<QWidget> poked_;
  int pokes_ = 0;
  std::string failure_, lastMove_;
  int logins_ = 0;
  QPointer<QWidget> lastLogin_;
};

}  // namespace

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, ThousandsOfMovesNeitherCrashNorHangNorBreakTheStages) {
  const unsigned seed = SeedAt(GetParam());
  if (seed == 0) GTEST_SKIP() << "VEXLOR_RANDOM_SEEDS gives no seed for this case";
  const int moves = static_cast<int>(EnvOr("VEXLOR_EVENTS", 3000));
  std::cout << "random input: seed " << seed << ", " << moves << " moves (replay with VEXLOR_RANDOM_SEEDS=" << seed
            << ")" << std::endl;
  RecordProperty("seed", std::to_string(seed));

  PrepareDemo();
  RandomUser user(seed, moves);
  user.Start();
  int plays = 0;
  // Closing the main window before any run was completed is the end of a program that has
  // never been replayed: the user starts it again (the state is that of a fresh start). Any
  // other end is final.
  do {
    ++plays;
    FM主窗口->Play();
  } while (!Application->Terminated() && user.MovesLeft() > 0 && FM主窗口->PlayedCount() == 0);
  user.Stop();
  EXPECT_EQ(user.Failure(), "") << "seed " << seed << " (replay with VEXLOR_RANDOM_SEEDS=" << seed << ")";
  std::cout << "random input: " << moves - user.MovesLeft() << " moves, " << plays << " plays, " << user.Logins()
            << " logins, " << FM主窗口->PlayedCount() << " demo runs completed, path digest " << std::hex
            << user.PathDigest() << std::dec;
  if (user.MovesLeft() > 0) std::cout << "; the program ended after " << user.LastMove();
  std::cout << std::endl;
  EXPECT_FALSE(FM主窗口->Showing()) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, SeedCount));
