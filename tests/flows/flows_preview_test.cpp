// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The spreadsheet preview: a frameless window that only its own two close controls (or the
// keyboard on its one focusable button) can end.
#include <gtest/gtest.h>

#include <QWidget>

#include "Demo.h"
#include "ModalScript.h"
#include "RzButton.h"
#include "Windows.h"
#include "主窗口.h"
#include "结果Excel.h"

using namespace harness;

// Runs the preview once per way out. Each pass queues checks and input on a script, lets the case
// add its closing step, then opens the dialog, which plays the script while its call blocks.
// Afterwards the test confirms that the script finished and no preview is left.
struct PreviewCase {
  const char* what;
  std::function<void(ModalScript::Window&)> wayOut;
};

TEST(Preview, EndsByEitherCloseControlOrTheKeyboardOnly) {
  PrepareDemo();
  const PreviewCase cases[] = {
      {"关闭", [](auto& w) { w.Click("RzButton1"); }},
      {"the cross", [](auto& w) { w.Click("RzMenuToolbarButton2"); }},
      {"Enter on the focused 关闭", [](auto& w) { w.Press(Qt::Key_Return); }},
      {"Space on the focused 关闭", [](auto& w) { w.Press(Qt::Key_Space); }},
  };
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script;
    auto preview = script.At(caption::Preview);
    preview
        .Do("look at it",
            [](QWidget* AWindow) {
              TForm* form = FormOf(AWindow);
              EXPECT_EQ(form->ClientWidth(), 1051);
              EXPECT_EQ(form->ClientHeight(), 726);
              EXPECT_TRUE(AWindow->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
              // The Enter and Space cases rely on this focus: they press a key without first
              // selecting the button.
              EXPECT_TRUE(Find<TRzButton>(form, "RzButton1")->Focused());
            })
        .RequestClose()
        .Press(Qt::Key_F4, Qt::AltModifier)
        .Press(Qt::Key_Escape)
        .Click("Image3")
        .Click("指示2")
        .Do("still open", [](QWidget* AWindow) { EXPECT_EQ(FormOf(AWindow)->ModalResult(), mrNone); });
    // Queued last, so the way out acts on a window that has already withstood every refused
    // attempt above.
    c.wayOut(preview);
    // Must precede Dialog, which returns only once the preview has ended.
    script.Start();
    结果Excel::Dialog(FM主窗口);
    EXPECT_TRUE(script.Finish());
    EXPECT_EQ(FindForm(caption::Preview), nullptr) << "the preview is freed when its call returns";
  }
}
