// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The framework layer as the forms rely on it: modal loops, closing, termination, showing,
// freeing, keyboard, message boxes, timers and click-through decorations. Every case runs in a
// process of its own, so a case that terminates the application leaves the others alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "AfterEvents.h"
#include "Application.h"
#include "DrivenClock.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "MessageLog.h"
#include "ModalScript.h"
#include "Pictures.h"
#include "Pixels.h"
#include "PopupMenu.h"
#include "ProbeForm.h"
#include "RzBitBtn.h"
#include "RzButton.h"
#include "RzEdit.h"
#include "RzPanel.h"
#include "RzMenuToolbarButton.h"
#include "RzToolButton.h"
#include "Shape.h"
#include "ShowWatcher.h"
#include "Timer.h"
#include "UserInput.h"
#include "Windows.h"
#include "sAlphaImageList.h"
#include "sImage.h"
#include "sLabelFX.h"

using namespace harness;
using namespace std::chrono_literals;

namespace {

// The script has to be started before ShowModal, because that call does not come back until
// something inside its loop has ended it. AForm is not touched once ShowModal has returned, since
// a script step may have deleted it by then. The check on Finish is an EXPECT, as an ASSERT cannot
// be used in a function that returns a value, and the caller still gets its result.
int RunModal(TForm* AForm, ModalScript& AScript) {
  AScript.Start();
  const int result = AForm->ShowModal();
  EXPECT_TRUE(AScript.Finish());
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Modal loops

struct EndingCase {
  const char* what;
  std::function<void(ModalScript::Window&)> steps;
  int expected;
};

// Each case queues one way of leaving the loop and compares what ShowModal returned. Focus begins
// on Cancel, not on OK, which is why Enter or Space alone gives mrCancel, one Tab and Enter gives
// mrOk, and a second Tab is back on Cancel.
TEST(ModalLoop, ReturnsTheResultOfWhatEndedIt) {
  const EndingCase cases[] = {
      {"click OK", [](auto& w) { w.Click("Ok"); }, mrOk},
      {"click the cancel-kind button", [](auto& w) { w.Click("Cancel"); }, mrCancel},
      {"Esc presses the cancel-kind button", [](auto& w) { w.Press(Qt::Key_Escape); }, mrCancel},
      {"Enter on the first focusable button", [](auto& w) { w.Press(Qt::Key_Return); }, mrCancel},
      {"Space on the first focusable button", [](auto& w) { w.Press(Qt::Key_Space); }, mrCancel},
      {"Tab to OK, then Enter", [](auto& w) { w.Press(Qt::Key_Tab).Press(Qt::Key_Return); }, mrOk},
      {"Tab twice wraps past the disabled box",
       [](auto& w) { w.Press(Qt::Key_Tab).Press(Qt::Key_Tab).Press(Qt::Key_Space); }, mrCancel},
      {"title-bar close", [](auto& w) { w.RequestClose(); }, mrCancel},
      {"Alt+F4", [](auto& w) { w.Press(Qt::Key_F4, Qt::AltModifier); }, mrCancel},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form and script for each case, so that neither focus nor a modal result carries over
    // from the case before.
    TProbe probe(Application);
    ModalScript script;
    // Kept in a named variable because the steps take the window by non-const reference, which a
    // temporary could not bind to.
    auto window = script.At("Probe");
    c.steps(window);
    EXPECT_EQ(RunModal(&probe, script), c.expected);
    EXPECT_FALSE(probe.Showing());
    EXPECT_FALSE(probe.InModalLoop());
    // One modal run makes the form visible exactly once, however it was ended.
    EXPECT_EQ(probe.Shown, 1);
  }
}

TEST(ModalLoop, FocusStartsOnTheFirstEnabledControlInTabOrder) {
  TProbe probe(Application);
  ModalScript script;
  // This look is queued ahead of any key, so it sees the focus as the loop itself set it.
  script.At("Probe").Do("look at the focus", [&](QWidget*) {
    EXPECT_TRUE(probe.Cancel->Focused());
    EXPECT_FALSE(probe.Ok->Focused());
  });
  script.At("Probe").Press(Qt::Key_Tab).Do("focus moved by tab order", [&](QWidget*) {
    EXPECT_TRUE(probe.Ok->Focused());
  });
  script.At("Probe").Click("Ok");
  EXPECT_EQ(RunModal(&probe, script), mrOk);
}

struct CloseCase {
  const char* what;
  ProbeLook look;
  // Decides both what the script does and what is expected: true ends with mrCancel from the close
  // itself, false needs a click on OK and ends with mrOk.
  bool userMayClose;
};

// Four looks, each closed in two ways, give eight runs. A frame and a system menu are both needed:
// bsDialog without biSystemMenu stays open, and so does bsNone although it has biSystemMenu.
TEST(ModalLoop, ACloseRequestEndsOnlyAWindowWithASystemMenu) {
  const CloseCase cases[] = {
      {"dialog with close button", {"Probe", bsDialog, biSystemMenu, false}, true},
      {"single frame with close button", {"Probe", bsSingle, biSystemMenu, false}, true},
      {"dialog without system menu", {"Probe", bsDialog, 0, false}, false},
      {"no frame at all", {"Probe", bsNone, biSystemMenu, false}, false},
  };
  for (const CloseCase& c : cases) {
    for (bool altF4 : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (altF4 ? ", Alt+F4" : ", close request"));
      TProbe probe(Application, c.look);
      ModalScript script;
      auto window = script.At("Probe");
      if (altF4)
        window.Press(Qt::Key_F4, Qt::AltModifier);
      else
        window.RequestClose();
      // A close that is ignored leaves the window up: end it with OK.
      if (!c.userMayClose) window.Press(Qt::Key_Escape).Click("Ok");
      // For a window that may not be closed, mrOk proves that neither the close attempt nor the
      // Escape after it ended the loop, as either would have left mrCancel.
      EXPECT_EQ(RunModal(&probe, script), c.userMayClose ? mrCancel : mrOk);
    }
  }
}

TEST(ModalLoop, NestedLoopsBlockTheOuterWindowAndUnwindInnermostFirst) {
  TProbe outer(Application, {"Outer"});
  TProbe inner(Application, {"Inner"});
  std::vector<std::string> order;
  // Starts at a value that neither expected result has, so a handler that never ran cannot pass
  // for one that did.
  int innerResult = -1;
  // The inner loop runs inside this click handler, so the outer loop's own click is still being
  // handled while the inner window is up. With this handler OK no longer ends the outer loop; the
  // later click on Cancel does.
  outer.Ok->OnClick = [&](TObject*) {
    innerResult = inner.ShowModal();
    order.push_back("inner returned");
  };
  ModalScript script;
  script.At("Outer").Click("Ok");
  script.At("Inner").Do("click the outer window's button", [&](QWidget*) {
    // Sent straight to the outer window's button while the script is at the inner one. Had it
    // arrived, the outer form would have a modal result already, before the inner loop was over.
    Click(outer.Cancel);
    EXPECT_EQ(outer.ModalResult(), mrNone) << "the click reached a blocked window";
    EXPECT_TRUE(inner.Showing());
  });
  script.At("Inner").Click("Ok");
  script.At("Outer").Click("Cancel");
  EXPECT_EQ(RunModal(&outer, script), mrCancel);
  order.push_back("outer returned");
  EXPECT_EQ(innerResult, mrOk);
  // The inner entry is added within the click handler and the outer one after RunModal, so this
  // order shows that the outer call could not return while the inner was still running.
  EXPECT_EQ(order, (std::vector<std::string>{"inner returned", "outer returned"}));
}

// Terminate is called once, in the innermost loop, and no step follows for the outer window: the
// outer loop has to end by itself as the stack unwinds. With a further click needed there, the
// test would not show that one call ends both.
TEST(ModalLoop, TerminateEndsEveryLoopWithCancelAndHoldsAfterwards) {
  TProbe outer(Application, {"Outer"});
  TProbe inner(Application, {"Inner"});
  std::vector<std::string> order;
  int innerResult = -1;
  outer.Ok->OnClick = [&](TObject*) {
    innerResult = inner.ShowModal();
    order.push_back("inner");
  };
  ModalScript script;
  script.At("Outer").Click("Ok");
  script.At("Inner").Do("terminate", [](QWidget*) { Application->Terminate(); });
  EXPECT_EQ(RunModal(&outer, script), mrCancel);
  order.push_back("outer");
  EXPECT_EQ(innerResult, mrCancel);
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(outer.Showing());
  EXPECT_FALSE(inner.Showing());
  // Terminated for good: a later modal call returns at once.
  TProbe late(Application, {"Late"});
  // Called without a script, since no loop is expected to run that could carry out its steps.
  EXPECT_EQ(late.ShowModal(), mrCancel);
  EXPECT_FALSE(late.Showing());
}

TEST(ModalLoop, ShowDuringShowModalMakesItVisibleWithoutASecondLoop) {
  TProbe probe(Application);
  ModalScript script;
  script.At("Probe").Do("hide, then show again", [&](QWidget*) {
    // Hiding takes the window away but does not end the loop, so Showing is false while
    // InModalLoop stays true. The Show that follows is the second time the form becomes visible,
    // which takes Shown from 1 to 2.
    probe.Hide();
    EXPECT_FALSE(probe.Showing());
    EXPECT_TRUE(probe.InModalLoop());
    probe.Show();
    EXPECT_TRUE(probe.Showing());
    EXPECT_EQ(probe.Shown, 2);
    // A second modal call on the same form is refused rather than nested.
    EXPECT_EQ(probe.ShowModal(), mrCancel);
    EXPECT_TRUE(probe.Showing());
  });
  script.At("Probe").Click("Ok");
  // The refused call returned mrCancel to its own caller only; the loop that was already running
  // still ends with the result of the click on OK.
  EXPECT_EQ(RunModal(&probe, script), mrOk);
  EXPECT_EQ(probe.OkClicks, 1);
}

// The toolkit takes a window's modality only as the window appears: a form already up is
// hidden and shown again, so that its loop blocks the other windows as any modal loop does.
TEST(ModalLoop, ShowModalOnAFormAlreadyShownBlocksTheOtherWindows) {
  TProbe other(Application, {"Other"});
  other.Show();
  TProbe probe(Application);
  probe.Show();
  ModalScript script;
  script.At("Probe")
      .Do("click the other window",
          [&](QWidget* AWindow) {
            EXPECT_EQ(QApplication::activeModalWidget(), AWindow);
            Click(other.Ok);
            EXPECT_EQ(other.OkClicks, 0) << "the click reached a window the modal one blocks";
          })
      .Click("Ok");
  EXPECT_EQ(RunModal(&probe, script), mrOk);
  EXPECT_EQ(probe.Shown, 2) << "shown again, its OnShow runs again";
  EXPECT_FALSE(probe.Showing());
  EXPECT_TRUE(other.Showing());
}

TEST(ModalLoop, CloseOfTheMainFormOutsideALoopEndsTheProgram) {
  TProbe* main = nullptr;
  // CreateForm fills in the pointer, and the first form made this way becomes the main form. The
  // test stops if it did not, because closing any other form would prove nothing about ending the
  // program.
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->Show();
  main->Close();
  EXPECT_FALSE(main->Showing());
  EXPECT_TRUE(Application->Terminated());
  // Terminated already holds at this point, so for a form that is not the main one only its
  // disappearance can be checked.
  TProbe other(Application);
  other.Show();
  other.Close();
  EXPECT_FALSE(other.Showing());
}

TEST(ModalLoop, AFormFreedInsideItsOwnLoopReturnsCancel) {
  // On the heap because a script step deletes it; a form on the stack would be destroyed a second
  // time at the end of the test.
  auto* probe = new TProbe(Application);
  // A QPointer turns null when its widget is destroyed, so it can still be asked after the form is
  // gone, which the form pointer cannot.
  QPointer<QWidget> window = probe->Widget();
  ModalScript script;
  script.At("Probe").Do("free the form", [&](QWidget*) { delete probe; });
  EXPECT_EQ(RunModal(probe, script), mrCancel);
  // The window goes once the event that freed its form is done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(Application->Terminated());
}

// ---------------------------------------------------------------------------------------------
// Showing and freeing

TEST(Form, OnShowRunsEachTimeTheFormBecomesVisibleBeforeItAppears) {
  TProbe probe(Application);
  probe.Show();
  probe.Show();  // already visible: no second OnShow
  EXPECT_EQ(probe.Shown, 1);
  probe.Hide();
  probe.Show();
  EXPECT_EQ(probe.Shown, 2);
  EXPECT_FALSE(probe.VisibleDuringOnShow);
  // Hidden first, so that ShowModal has to make the form visible again and brings the third
  // OnShow; on a visible form the count would stay at 2.
  probe.Hide();
  ModalScript script;
  script.At("Probe").Click("Ok");
  EXPECT_EQ(RunModal(&probe, script), mrOk);
  EXPECT_EQ(probe.Shown, 3);
}

// A window opened while another is up belongs to it (the window system's transient hint: no
// taskbar entry, never covered by it); one opened alone is a normal window with its own entry.
TEST(Form, WindowsOpenedWhileAnotherIsUpAreTransientForIt) {
  TProbe* main = nullptr;
  Application->CreateForm(main);
  // The form is shown before it is asked, because a widget has no QWindow until its native window
  // is created. The result is null when there is no transient parent, and also when there is no
  // handle.
  const auto ownerOf = [](TForm* AForm) {
    AForm->Show();
    const QWindow* window = AForm->Widget()->windowHandle();
    return window ? window->transientParent() : nullptr;
  };

  // The main form exists by now but has not been shown, so this window really is opened alone.
  TProbe alone(Application, {.caption = "alone", .border = bsDialog});
  EXPECT_EQ(ownerOf(&alone), nullptr);
  EXPECT_EQ(alone.Widget()->windowType(), Qt::Window);
  // Taken down again so that the main window is the only one up for the cases that follow.
  alone.Hide();

  main->Show();
  // Read after Show for the same reason as in ownerOf: before that the handle may not exist, and
  // the comparisons below would be made with null.
  const QWindow* mainWindow = main->Widget()->windowHandle();
  for (const TBorderStyle border : {bsSingle, bsDialog, bsNone}) {
    SCOPED_TRACE(testing::Message() << "border style " << border);
    TProbe owned(main, {.caption = "owned", .border = border});
    EXPECT_EQ(ownerOf(&owned), mainWindow);
    EXPECT_EQ(owned.Widget()->windowType(), Qt::Dialog);
    EXPECT_EQ(owned.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint), border == bsNone);
  }

  // Owned by the application, it belongs to the main window only when that owns the taskbar button.
  for (const bool onTaskBar : {false, true}) {
    SCOPED_TRACE(testing::Message() << "MainFormOnTaskBar " << onTaskBar);
    // Set before the form is created and shown, so that the setting is in place when the window
    // gets its parent. The main window is up in both rounds; only the setting differs.
    Application->SetMainFormOnTaskBar(onTaskBar);
    TProbe other(Application, {.caption = "other"});
    EXPECT_EQ(ownerOf(&other), onTaskBar ? mainWindow : nullptr);
  }
}

// Window managers minimise windows whose frame offers no minimise (openbox draws the button on
// every frame): such a window comes back at once, with the keyboard; one that offers it stays.
namespace {
void MinimiseAsAWindowManagerWould(QWidget* AWindow) { AWindow->setWindowState(Qt::WindowMinimized); }

// The framework answers a minimise with a posted call, and the window system's activation
// follows it: a few turns of the loop tell, whatever the clock.
bool BackWithTheKeyboard(QWidget* AWindow, QWidget* AActive) {
  for (int turn = 0; turn < 10; ++turn) {
    if (!AWindow->isMinimized() && QApplication::activeWindow() == AActive) return true;
    DeliverPendingEvents();
  }
  return false;
}

struct MinimiseCase {
  const char* what;
  ProbeLook look;
  // True turns the expectation round: the window must then still be minimised, or inactive, after
  // the full second of waiting.
  bool offersMinimise;
};
}  // namespace

TEST(Form, AWindowMinimisedThatOffersNoMinimiseComesBack) {
  const MinimiseCase cases[] = {
      {"dialog with close button", {"Probe", bsDialog, biSystemMenu}, false},
      {"single frame with close button", {"Probe", bsSingle, biSystemMenu}, false},
      {"dialog without system menu", {"Probe", bsDialog, 0}, false},
      {"no frame", {"Probe", bsNone, biSystemMenu}, false},
      {"single frame with minimise button", {"Probe", bsSingle, biSystemMenu | biMinimize}, true},
  };
  for (const MinimiseCase& c : cases) {
    SCOPED_TRACE(c.what);
    TProbe probe(Application, c.look);
    ModalScript script;
    script.At("Probe")
        .Do("minimise it",
            [&](QWidget* AWindow) {
              MinimiseAsAWindowManagerWould(AWindow);
              // Where minimising is offered, BackWithTheKeyboard has to run out its 1000 ms and
              // return false; in the other cases it returns as soon as the window is back and
              // active.
              EXPECT_EQ(BackWithTheKeyboard(AWindow, AWindow), !c.offersMinimise);
              if (c.offersMinimise) AWindow->showNormal();  // as a taskbar would
            })
        .Click("Ok");
    EXPECT_EQ(RunModal(&probe, script), mrOk);
  }
}

TEST(Form, AMessageBoxMinimisedAloneOrWithItsOwnerComesBackWithTheKeyboard) {
  TProbe probe(Application);
  // The box is opened from the click handler, so it has the probe below it, itself in a modal
  // loop, while the steps for the box run.
  probe.Ok->OnClick = [&](TObject*) { Application->MessageBox("里面", "提示", MB_ICONINFORMATION); };
  ModalScript script;
  script.At("Probe").Click("Ok");
  script.AtMessage("里面")
      .Do("minimise the box",
          [&](QWidget* ABox) {
            MinimiseAsAWindowManagerWould(ABox);
            EXPECT_TRUE(BackWithTheKeyboard(ABox, ABox));
          })
      .Do("minimise the owner, then the box, as openbox minimises a group",
          [&](QWidget* ABox) {
            // The owner goes first and the box second, so that for a moment both are minimised and
            // the box cannot simply be found on top of a visible owner.
            MinimiseAsAWindowManagerWould(probe.Widget());
            MinimiseAsAWindowManagerWould(ABox);
            EXPECT_TRUE(BackWithTheKeyboard(ABox, ABox));
            // The owner has to be restored too, but the active window must remain the box, which
            // is the one that takes input.
            EXPECT_TRUE(BackWithTheKeyboard(probe.Widget(), ABox));
          })
      .Click("确定");
  script.At("Probe").Click("Cancel");
  EXPECT_EQ(RunModal(&probe, script), mrCancel);
}

TEST(Form, FreeDestroysChildrenAndStopsTimers) {
  auto ticks = std::make_shared<int>(0);
  auto* probe = new TProbe(Application);
  auto* timer = new TTimer(probe, "Timer1");
  timer->SetInterval(10);
  timer->OnTimer = [ticks](TObject*) { ++*ticks; };
  QPointer<QWidget> window = probe->Widget(), button = probe->Ok->Widget();
  probe->Show();
  TheClock().Advance(20ms);
  ASSERT_EQ(*ticks, 2);
  delete probe;
  EXPECT_TRUE(button.isNull());
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  TheClock().Advance(100ms);
  EXPECT_EQ(*ticks, 2);
}

namespace {
// Told when each component it watches is freed.
struct FreeWitness : TComponent {
  FreeWitness() : TComponent(nullptr, "Witness") {}
  void Watch(TComponent* AComponent) { AComponent->FreeNotification(this); }
  std::vector<TComponent*> Freed;

protected:
  void Notification(TComponent* AComponent, TOperation) override { Freed.push_back(AComponent); }
};
}  // namespace

// A container's controls are owned by its form, but their widgets live in the container's: they
// go with the container, and whatever pointed at them is told. Freeing the form afterwards reads
// nothing that went (the sanitizer build checks).
TEST(Form, FreeingAContainerFreesTheControlsInIt) {
  auto* probe = new TProbe(Application);
  auto* panel = new TRzPanel(probe, "Panel");
  panel->SetBounds(0, 0, 200, 50);
  auto* inner = new TRzPanel(panel, "Inner");
  inner->SetBounds(0, 0, 100, 40);
  auto* label = new TLabel(inner, "Label");
  label->SetBounds(4, 4, 80, 20);
  auto* button = new TRzButton(panel, "Button");
  button->SetBounds(110, 4, 80, 25);
  auto* outside = new TLabel(probe, "Outside");
  outside->SetFocusControl(button);
  label->SetFocusControl(probe->Ok);
  probe->SetCancelButton(button);
  FreeWitness witness;
  for (TComponent* c : std::initializer_list<TComponent*>{panel, inner, label, button}) witness.Watch(c);
  QPointer<QWidget> labelWidget = label->Widget();
  probe->Show();

  delete panel;
  EXPECT_EQ(witness.Freed, (std::vector<TComponent*>{button, label, inner, panel}));
  EXPECT_TRUE(labelWidget.isNull());
  for (TComponent* c : probe->Components())
    EXPECT_TRUE(c != inner && c != label && c != button) << c->Name() << " is still owned by the form";
  EXPECT_EQ(probe->Controls(), (std::vector<TControl*>{probe->Edit, probe->Ok, probe->Cancel, outside}));
  EXPECT_EQ(outside->FocusControl(), nullptr);
  EXPECT_EQ(probe->Ok->NamedBy(), nullptr);
  EXPECT_EQ(probe->CancelButton(), nullptr);
  delete probe;
}

// ---------------------------------------------------------------------------------------------
// References between components: whichever goes first, nothing is left pointing at it.

namespace {
// A window whose controls point at an image list, a menu and a cancel button that live apart.
struct ReferringForm : TForm {
  // Has to be declared before Images and Menu, whose initialisers pass its address. As a member it
  // is also destroyed before the TForm base, so what is left on the shelf goes while the base that
  // owns the controls still exists.
  TComponent Shelf{nullptr, "Shelf"};  // owns what the controls point at, freed on its own
  TsAlphaImageList* Images = new TsAlphaImageList(&Shelf, "Images");
  TPopupMenu* Menu = new TPopupMenu(&Shelf, "Menu");
  TRzToolButton* Tool;
  TsImage* Picture;
  TRzMenuToolbarButton* Dropper;
  TRzButton* Escape;

  ReferringForm() : TForm(Application, "ReferringForm") {
    SetClientSize(300, 120);
    SetColor(clWhite);
    Images->SetSize(32, 32);
    Images->Add("list_0_toggle.png", ifPNG, "切换");
    Menu->Add("Item1", "项目");
    Tool = new TRzToolButton(this, "Tool");
    Tool->SetBounds(10, 10, 60, 60);
    Tool->SetImages(Images);
    // The same list is set twice on one control, so freeing it has to clear both references, not
    // just the first one found.
    Tool->SetDisabledImages(Images);
    Tool->SetImageIndex(0);
    Picture = new TsImage(this, "Picture");
    Picture->SetBounds(80, 10, 32, 32);
    Picture->SetImages(Images);
    Picture->SetImageIndex(0);
    Dropper = new TRzMenuToolbarButton(this, "Dropper");
    Dropper->SetBounds(130, 10, 80, 30);
    Dropper->SetDropDownMenu(Menu);
    Escape = new TRzButton(this, "Escape");
    Escape->SetBounds(220, 10, 70, 30);
    SetCancelButton(Escape);
  }
};
}  // namespace

// Frees the list, the menu and the cancel button while the controls that refer to them stay in
// use. Where a getter exists the reference is checked directly; for the image list it is done by
// drawing, and for the key and the menu button by using them.
TEST(References, AControlOutlivesWhatItPointsAt) {
  ReferringForm form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  const QRect picture(80, 10, 32, 32);
  // The form is white, so a picture area with all 32 * 32 = 1024 pixels exactly white has nothing
  // drawn in it. Fewer than 1024 now is what gives the count of exactly 1024 after the list is
  // freed its meaning.
  ASSERT_LT(CountNear(Grab(form.Widget()), picture, Qt::white, 0), 32 * 32) << "the list's picture was not drawn";
  int escapes = 0, drops = 0;
  form.Escape->OnClick = [&](TObject*) { ++escapes; };
  form.Dropper->OnClick = [&](TObject*) { ++drops; };  // runs only for a button without a menu

  delete form.Images;
  delete form.Menu;
  delete form.Escape;

  EXPECT_EQ(form.CancelButton(), nullptr);
  EXPECT_EQ(form.Dropper->DropDownMenu(), nullptr);
  form.Tool->SetEnabled(false);  // the disabled look reads the other list
  const QImage image = Grab(form.Widget());
  EXPECT_EQ(CountNear(image, picture, Qt::white, 0), 32 * 32) << "a freed list's picture is still drawn";
  // The form still receives the key although its cancel button is gone; the count stays at 0 and
  // the press must not reach the freed button.
  PressKey(form.Widget(), Qt::Key_Escape);
  EXPECT_EQ(escapes, 0);
  Click(form.Dropper);
  EXPECT_EQ(drops, 1) << "the button still acts as if it had a menu";
}

// The opposite order: the controls go first, then what they pointed at. The cancel button is left
// alive here, to show that freeing the other controls does not clear a reference that is still
// good.
TEST(References, WhatAControlPointedAtOutlivesTheControl) {
  ReferringForm form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  delete form.Tool;
  delete form.Picture;
  delete form.Dropper;
  // Freeing the list and the menu now must not tell the controls that are gone.
  delete form.Images;
  delete form.Menu;
  // Deleting a component directly also takes it off its owner's list, otherwise the shelf would
  // free it again in its own destructor.
  EXPECT_TRUE(form.Shelf.Components().empty());
  int escapes = 0;
  form.Escape->OnClick = [&](TObject*) { ++escapes; };
  PressKey(form.Widget(), Qt::Key_Escape);
  EXPECT_EQ(escapes, 1) << "the cancel button was forgotten while it still lives";
}

// ---------------------------------------------------------------------------------------------
// Message boxes

struct MessageCase {
  const char* what;
  // Compared as a whole value, not bit by bit, to tell which icon and how many buttons to expect,
  // so a case that combines flags would need those checks changed.
  int flags;
  std::function<void(ModalScript::Window&)> steps;
  int expected;
};

TEST(MessageBox, ButtonsKeysAndResults) {
  const MessageCase cases[] = {
      {"information, 确定", MB_ICONINFORMATION, [](auto& w) { w.Click("确定"); }, IDOK},
      {"information, Enter", MB_ICONINFORMATION, [](auto& w) { w.Press(Qt::Key_Return); }, IDOK},
      {"information, Esc", MB_ICONINFORMATION, [](auto& w) { w.Press(Qt::Key_Escape); }, IDOK},
      {"question, 是(Y)", MB_YESNO, [](auto& w) { w.Click("是(Y)"); }, IDYES},
      {"question, 否(N)", MB_YESNO, [](auto& w) { w.Click("否(N)"); }, IDNO},
      {"question, key Y", MB_YESNO, [](auto& w) { w.Press(Qt::Key_Y); }, IDYES},
      {"question, key N", MB_YESNO, [](auto& w) { w.Press(Qt::Key_N); }, IDNO},
      {"question ignores Esc and the close request", MB_YESNO,
       [](auto& w) { w.Press(Qt::Key_Escape).RequestClose().Press(Qt::Key_F4, Qt::AltModifier).Click("否(N)"); }, IDNO},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModalScript script;
    auto box = script.AtMessage("一句话");
    // Queued before the case's own steps, as those close the box. The ASSERT leaves only this
    // lambda; the remaining steps still run and the box is still answered.
    box.Do("look at it", [&](QWidget* AWindow) {
      auto* message = qobject_cast<QMessageBox*>(AWindow);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->icon(), c.flags == MB_ICONINFORMATION ? QMessageBox::Information : QMessageBox::NoIcon);
      EXPECT_EQ(message->buttons().size(), c.flags == MB_YESNO ? 2 : 1);
    });
    c.steps(box);
    // Start and Finish are called here directly because RunModal shows a form, while MessageBox
    // runs a loop of its own.
    script.Start();
    EXPECT_EQ(Application->MessageBox("一句话", "提示", c.flags), c.expected);
    EXPECT_TRUE(script.Finish());
  }
}

TEST(MessageBox, BlocksTheWindowBelow) {
  TProbe probe(Application);
  probe.Ok->OnClick = [&](TObject*) { Application->MessageBox("里面", "提示", MB_ICONINFORMATION); };
  ModalScript script;
  script.At("Probe").Click("Ok");
  script.AtMessage("里面")
      .Do("click the window below",
          [&](QWidget*) {
            Click(probe.Cancel);
            EXPECT_EQ(probe.ModalResult(), mrNone) << "the click reached a blocked window";
          })
      .Click("确定");
  script.At("Probe").Click("Cancel");
  EXPECT_EQ(RunModal(&probe, script), mrCancel);
}

// A box ended by Terminate was not answered: it says so with IDCANCEL, as a loop says mrCancel.
TEST(MessageBox, TerminateEndsTheBoxWithCancelAndTheLoopsBelow) {
  TProbe probe(Application);
  int answer = -1;
  probe.Ok->OnClick = [&](TObject*) { answer = Application->MessageBox("问", "提示", MB_YESNO); };
  ModalScript script;
  script.At("Probe").Click("Ok");
  script.AtMessage("问").Do("terminate", [](QWidget*) { Application->Terminate(); });
  EXPECT_EQ(RunModal(&probe, script), mrCancel);
  EXPECT_EQ(answer, IDCANCEL);
  // Terminated for good: a later box returns at once, never shown.
  ModalScript nothing;
  nothing.Start();
  EXPECT_EQ(Application->MessageBox("再问", "提示", MB_ICONINFORMATION), IDCANCEL);
  EXPECT_TRUE(nothing.Finish());
}

// ---------------------------------------------------------------------------------------------
// Timers: on the driven clock, as the headless tests run them; the toolkit's, as the program
// runs them, only where its own behaviour is the point.

TEST(Timer, IntervalsBelowTheFloorTickAtTenMillisecondsAndNotWhileDisabled) {
  int fast = 0, floor = 0;
  TTimer two(Application, "Two"), ten(Application, "Ten");
  two.SetEnabled(false);
  ten.SetEnabled(false);
  two.SetInterval(2);
  ten.SetInterval(10);
  two.OnTimer = [&](TObject*) { ++fast; };
  ten.OnTimer = [&](TObject*) { ++floor; };
  two.SetEnabled(true);
  ten.SetEnabled(true);
  TheClock().Advance(400ms);
  EXPECT_EQ(two.Interval(), 2);
  EXPECT_EQ(fast, 40);
  EXPECT_EQ(floor, 40);
  two.SetEnabled(false);
  TheClock().Advance(100ms);
  EXPECT_EQ(fast, 40);
  EXPECT_EQ(floor, 50);
}

TEST(Timer, TheToolkitsTimerDeliversTicksMissedInAStallOnceNotAll) {
  UseTickSource(nullptr);
  int ticks = 0;
  TTimer timer(Application, "Timer1");
  UseTickSource(&TheClock());
  timer.SetInterval(10);
  timer.OnTimer = [&](TObject*) { ++ticks; };
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
  std::this_thread::sleep_for(300ms);  // the loop stalls: thirty intervals missed
  const int beforeStall = ticks;
  QTest::qWait(40);
  EXPECT_LE(ticks - beforeStall, 10) << "missed ticks were delivered late";
}

// ---------------------------------------------------------------------------------------------
// The toolkit's messages: one line for one event, even when two threads report it.

namespace {
// Every message that gets through, as "category: text"; each takes a while to write.
std::mutex writtenLock;
// Filled under writtenLock. The tests read it without the lock only when no other thread is
// reporting, and rely on it being empty at the start of each case.
std::vector<std::string> written;
// The delay comes before the lock and before the line is stored, so a second thread has time to
// report while the first line is still on its way.
void WriteSlowly(QtMsgType, const QMessageLogContext& AContext, const QString& AText) {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::lock_guard hold(writtenLock);
  written.push_back(std::string(AContext.category) + ": " + AText.toStdString());
}
// Takes the lock because the other thread may be adding a line at that very moment.
std::size_t WrittenSoFar() {
  std::lock_guard hold(writtenLock);
  return written.size();
}
}  // namespace

TEST(Messages, ARepeatOfTheMessageJustBeforeIsLeftOut) {
  // Installed before FilterMessages, so that what the filter lets through ends up in this handler.
  qInstallMessageHandler(WriteSlowly);
  FilterMessages();
  const QLoggingCategory other("other");
  qWarning("the same");
  qWarning("the same");
  qCWarning(other, "the same");
  qWarning("another");
  qWarning("the same");
  // Five messages give four lines. Only the second is dropped: the third has the same text but
  // another category, and the fifth repeats an earlier message with a different one in between.
  EXPECT_EQ(written, (std::vector<std::string>{"default: the same", "other: the same", "default: another",
                                               "default: the same"}));
}

TEST(Messages, TheToolkitsNotesOfNoFaultAreLeftOut) {
  qInstallMessageHandler(WriteSlowly);
  FilterMessages();
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-someone'");
  qWarning() << "QSpiApplication::keyEventError"
             << "org.freedesktop.DBus.Error.NoReply"
             << "no reply";
  qWarning("qt.qpa.xcb: could not connect to display");
  EXPECT_EQ(written, std::vector<std::string>{"default: qt.qpa.xcb: could not connect to display"});
}

// The toolkit ends the program right after such a report: neither thread may go on before the
// line is out.
TEST(Messages, TwoThreadsReportingOneFailureAtOnceGiveOneLineBeforeEitherGoesOn) {
  qInstallMessageHandler(WriteSlowly);
  FilterMessages();
  std::atomic<std::size_t> writtenWhenBackA{0}, writtenWhenBackB{0};
  // Lets both threads go only when both have arrived, so that their reports overlap instead of
  // following each other.
  std::latch both(2);
  auto report = [&](std::atomic<std::size_t>& AWrittenWhenBack) {
    both.arrive_and_wait();
    qWarning("The connection broke.");
    // Counted the moment qWarning is back. A thread whose repeat was dropped without waiting would
    // return within the 50 ms the line takes and find 0 here.
    AWrittenWhenBack = WrittenSoFar();
  };
  // Needs std::ref because std::thread copies its arguments, and the report would otherwise not
  // reach the variable checked below.
  std::thread other(report, std::ref(writtenWhenBackB));
  report(writtenWhenBackA);
  // Joined before written is read without its lock.
  other.join();
  EXPECT_EQ(written, std::vector<std::string>{"default: The connection broke."});
  EXPECT_EQ(writtenWhenBackA, 1u);
  EXPECT_EQ(writtenWhenBackB, 1u);
}

// ---------------------------------------------------------------------------------------------
// Pictures: let go while hidden or under a modal window, drawn again whenever they are needed.

TEST(Image, DrawsItsPictureAgainAfterBeingHiddenAndUnderAModalWindow) {
  TProbe probe(Application);
  auto* image = new TImage(&probe, "Image1");
  image->SetBounds(190, 30, 110, 69);  // the banner's top-left corner, clear of the buttons
  image->SetPicture({"login_banner.png", "banner"});
  // The expected pixels are cut from the picture itself at ratio 1.0, not taken from an earlier
  // grab, so a picture that was never drawn cannot match. Both sides are converted to RGB32 to
  // keep the comparison free of differences in format and alpha.
  const QImage banner = PictureHolder(PictureHolder::Own, "login_banner.png")
                            .At(1.0)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32)
                            .copy(0, 0, 110, 69);
  // A null image would have an empty size; the test stops here rather than compare every grab with
  // nothing.
  ASSERT_EQ(banner.size(), QSize(110, 69));
  const QRect area(190, 30, 110, 69);
  const auto drawn = [&](QWidget* AWindow) { return Grab(AWindow).copy(area).convertToFormat(QImage::Format_RGB32); };
  probe.Ok->OnClick = [&](TObject*) { Application->MessageBox("盖住", "提示", MB_ICONINFORMATION); };

  ModalScript script;
  script.At("Probe")
      .Do("look, hide the picture and show it again",
          [&](QWidget* AWindow) {
            EXPECT_EQ(drawn(AWindow), banner) << "when first shown";
            image->Hide();
            // Also shows that the comparison can fail at all, that is, that the area looks
            // different without the picture.
            EXPECT_NE(drawn(AWindow), banner) << "a hidden picture is still drawn";
            image->Show();
            EXPECT_EQ(drawn(AWindow), banner) << "after being hidden and shown again";
          })
      .Click("Ok");
  // While the box is up it is the probe's window that is grabbed, not the box, to see whether the
  // picture below is still drawn.
  script.AtMessage("盖住")
      .Do("look at the window below", [&](QWidget*) { EXPECT_EQ(drawn(probe.Widget()), banner) << "under the box"; })
      .Click("确定");
  script.At("Probe")
      .Do("look again", [&](QWidget* AWindow) { EXPECT_EQ(drawn(AWindow), banner) << "after the box"; })
      .Click("Cancel");
  EXPECT_EQ(RunModal(&probe, script), mrCancel);
}

// ---------------------------------------------------------------------------------------------
// Stacking and click-through

TEST(Decorations, ClicksPassThroughAndButtonsStayOnTop) {
  TProbe probe(Application);
  int clicks = 0;
  probe.Ok->OnClick = [&](TObject*) { ++clicks; };
  // Decorations created after the button, covering it.
  auto* shape = new TShape(&probe, "Shape1");
  // Covers x from 4 to 95 and y from 54 to 90, which the two points looked at below depend on.
  shape->SetBounds(4, 54, 92, 37);
  shape->SetPenColor(clRed);
  shape->SetPenWidth(4);
  shape->SetBrushColor(0x00FF00);  // lime, so a shape drawn over the button would show
  auto* label = new TLabel(&probe, "Label1");
  label->SetBounds(0, 50, 120, 45);
  label->SetCaption("说明");
  auto* glow = new TsLabelFX(&probe, "指示1");
  glow->SetBounds(0, 40, 200, 70);
  glow->SetCaption("<-点这儿");
  probe.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(probe.Widget()));

  // The shape, the label and the glow label were all created after the button, and the click must
  // still arrive at it.
  Click(probe.Ok);
  EXPECT_EQ(clicks, 1);
  probe.Ok->SetEnabled(false);
  // The count must not change: the disabled button may not take the click itself.
  Click(probe.Ok);
  EXPECT_EQ(clicks, 1) << "a disabled button took a click";
  // Enabled again before the grab, so that the colours are read from the button's normal face.
  probe.Ok->SetEnabled(true);

  const QImage image = Grab(probe.Widget());
  Keep(image, "framework_decorations");
  // (50, 72) is the middle of the shape: 4 + 92 / 2 and 54 + 37 / 2 rounded down. A shape stacked
  // over the button would show its green brush there.
  EXPECT_FALSE(Near(ColorAt(image, {50, 72}), QColor(0, 255, 0), 12));  // the button's face, not the shape
  // x = 5 is one pixel inside the shape's left edge at 4, within the 4 pixel pen, so the shape
  // itself is drawn and is merely below the button.
  EXPECT_TRUE(Near(ColorAt(image, {5, 72}), QColor(255, 0, 0), 40));  // the pen around it
  probe.Hide();
}
