// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Mouse buttons and keys delivered from the event loop (as the web's choices have them): a handler
// runs outside the window system's delivery, and a quick second click cannot reach a window that
// the first click's modal window has blocked meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "KeyRepeat.h"
#include "SystemChoices.h"

namespace {
constexpr quint32 VK_RETURN = 0x0d;  // the system's virtual key of Return

// What the window system does with a click or a key stroke (QTest's own clicks run the event
// loop after each event, which would hide whether the handler ran inside the delivery).
void Click(QWindow* AWindow, const QPoint& APoint) {
  static int time = 0;
  const QPointF global = AWindow->mapToGlobal(QPointF(APoint));
  qt_handleMouseEvent(AWindow, APoint, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time += 500);
  qt_handleMouseEvent(AWindow, APoint, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time += 10);
}
void Stroke(QWindow* AWindow, Qt::Key AKey) {
  qt_handleKeyEvent(AWindow, QEvent::KeyPress, AKey, {}, QStringLiteral(" "));
  qt_handleKeyEvent(AWindow, QEvent::KeyRelease, AKey, {}, QStringLiteral(" "));
}

// A window whose one button opens a modal dialog, which closes itself once its loop runs.
struct OpensDialog {
  QWidget window;
  QPushButton button{QStringLiteral("open"), &window};
  int opened = 0;

  OpensDialog() {
    window.resize(200, 100);
    button.setGeometry(10, 10, 100, 30);
    QObject::connect(&button, &QPushButton::clicked, [this] {
      ++opened;
      QDialog dialog(&window);
      QTimer::singleShot(0, &dialog, &QDialog::accept);
      dialog.exec();
    });
    window.show();
  }
  QWindow* Handle() const { return window.windowHandle(); }
  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

class InputFromEventLoopTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseChoices(WebChoices); }
  static void TearDownTestSuite() { UseChoices(LinuxChoices); }
};

TEST_F(InputFromEventLoopTest, ClickRunsFromTheLoopAndAQuickSecondClickIsShutOutByTheDialog) {
  OpensDialog probe;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(probe.Handle()));
  const QPoint onButton = probe.button.geometry().center();
  Click(probe.Handle(), onButton);
  Click(probe.Handle(), onButton);
  EXPECT_EQ(probe.opened, 0) << "the click ran inside the window system's delivery";
  probe.Settle();
  EXPECT_EQ(probe.opened, 1) << "the second click reached the window the dialog blocked";
  // Once the dialog is gone, the window takes clicks again.
  Click(probe.Handle(), onButton);
  probe.Settle();
  EXPECT_EQ(probe.opened, 2);
}

TEST_F(InputFromEventLoopTest, KeysComeFromTheLoopOnceEach) {
  OpensDialog probe;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(probe.Handle()));
  probe.button.setFocus();
  Stroke(probe.Handle(), Qt::Key_Space);
  EXPECT_EQ(probe.opened, 0);
  probe.Settle();
  EXPECT_EQ(probe.opened, 1);
}
}  // namespace

namespace {
struct RepeatCase {
  const char* what;
  SystemChoices choices;
  bool markedRepeat;      // the toolkit's mark
  bool systemDownBefore;  // the system's word on the same press
  bool repeats;
};
}  // namespace

// The toolkit also marks the first press after a release that reached none of our windows; where
// the system keeps a key state, that press is a new one.
TEST(KeyRepeat, EachSystemTellsARepeatFromANewPress) {
  const RepeatCase cases[] = {
      {"unmarked", LinuxChoices, false, true, false},
      {"marked, toolkit's word", LinuxChoices, true, false, true},
      {"marked, toolkit's word on the web", WebChoices, true, false, true},
      {"marked, key held by the system's word", WindowsChoices, true, true, true},
      {"marked, released by the system's word", WindowsChoices, true, false, false},
      {"unmarked, held by the system's word", WindowsChoices, false, true, false},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.what);
    UseChoices(c.choices);
    NoteKeyDown(VK_RETURN, c.systemDownBefore);
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 28, VK_RETURN, 0, QStringLiteral("\r"),
                          c.markedRepeat);
    EXPECT_EQ(RepeatsHeldKey(press), c.repeats);
  }
  UseChoices(LinuxChoices);
}
