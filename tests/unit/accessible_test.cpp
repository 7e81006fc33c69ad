// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The kinds as screen readers and keyboard users meet them: the role each kind is offered with
// (or that it is not offered at all), the press action, a label naming the control it points
// at, and Enter or Space in a window pressing the control a visible cue marks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <initializer_list>

#include "Form.h"
#include "Image.h"
#include "RzBitBtn.h"
#include "RzLabel.h"
#include "RzPanel.h"
#include "RzProgressBar.h"
#include "RzToolButton.h"
#include "Shape.h"
#include "sLabelFX.h"

namespace {

class TSample : public TForm {
public:
  TSample() : TForm(nullptr, "Sample") {
    SetCaption("Sample");
    SetClientSize(300, 200);
    Frame = new TShape(this, "Frame");
    Cue = new TsLabelFX(this, "Cue");
    Cue->SetCaption("<-点这儿");
    Tool = new TRzToolButton(this, "Tool");
    Tool->SetCaption("新建任务");
    Tool->SetHint("第一步");
    Tool->OnClick = [this](TObject*) { ++ToolClicks; };
    Button = new TRzBitBtn(this, "Button");
    Button->SetCaption("确定");
    Button->SetTabOrder(0);
    Button->OnClick = [this](TObject*) { ++ButtonClicks; };
    Caption = new TRzLabel(this, "Caption");
    Caption->SetCaption("正在导入");
    Bar = new TRzProgressBar(this, "Bar");
    Bar->SetTotalParts(50);
    Caption->SetFocusControl(Bar);
    Ornament = new TImage(this, "Ornament");
    Ornament->SetPicture({"login_banner.png", "横幅"});
    Content = new TImage(this, "Content");
    Content->SetPicture({"main_stage2_data.png", "名单"});
    Content->SetHint("每个学生一行");
    Empty = new TRzPanel(this, "Empty");
    Holder = new TRzPanel(this, "Holder");
    Inside = new TRzLabel(Holder, "Inside");
    Inside->SetCaption("帐号");
  }
  TShape* Frame;
  TsLabelFX* Cue;
  TRzToolButton* Tool;
  TRzBitBtn* Button;
  TRzLabel* Caption;
  TRzProgressBar* Bar;
  TImage *Ornament, *Content;
  TRzPanel *Empty, *Holder;
  TRzLabel* Inside;
  int ToolClicks = 0, ButtonClicks = 0;
};

QAccessibleInterface* Of(const TControl* AControl) { return QAccessible::queryAccessibleInterface(AControl->Widget()); }

bool OfferedBy(const TControl* AParent, const TControl* AChild) { return Of(AParent)->indexOfChild(Of(AChild)) >= 0; }

TEST(AccessibleKinds, RolesAndWhatIsLeftOut) {
  TSample form;
  struct Case {
    const TControl* control;
    QAccessible::Role role;
    const char* name;
  } const offered[] = {
      {form.Cue, QAccessible::StaticText, ""},  // named by what it points at, below
      {form.Tool, QAccessible::Button, "新建任务"},
      {form.Button, QAccessible::Button, "确定"},
      {form.Caption, QAccessible::StaticText, "正在导入"},
      {form.Bar, QAccessible::ProgressBar, "正在导入"},  // by the label naming it
      {form.Content, QAccessible::Graphic, "名单"},
      {form.Holder, QAccessible::Pane, ""},
  };
  for (const Case& c : offered) {
    SCOPED_TRACE(c.control->Name());
    EXPECT_TRUE(OfferedBy(c.control->Parent(), c.control));
    EXPECT_EQ(Of(c.control)->role(), c.role);
    if (*c.name) {
      EXPECT_EQ(Of(c.control)->text(QAccessible::Name).toStdString(), c.name);
    }
  }
  EXPECT_TRUE(OfferedBy(form.Holder, form.Inside));
  for (const TControl* decoration : std::initializer_list<const TControl*>{form.Frame, form.Ornament, form.Empty})
    EXPECT_FALSE(OfferedBy(&form, decoration)) << decoration->Name();
  EXPECT_EQ(Of(form.Content)->text(QAccessible::Description).toStdString(), "每个学生一行");
  EXPECT_EQ(Of(form.Tool)->text(QAccessible::Description).toStdString(), "第一步");
  EXPECT_FALSE(Of(form.Tool)->state().focusable);
  EXPECT_TRUE(Of(form.Button)->state().focusable);

  form.Bar->SetPartsComplete(21);
  ASSERT_NE(Of(form.Bar)->valueInterface(), nullptr);
  EXPECT_EQ(Of(form.Bar)->valueInterface()->currentValue().toInt(), 42);
  EXPECT_EQ(Of(form.Bar)->text(QAccessible::Value).toStdString(), "42%");
}

TEST(AccessibleKinds, PressActionClicksAndIsOfferedOnlyWhileEnabled) {
  TSample form;
  form.Show();
  QAccessibleActionInterface* actions = Of(form.Tool)->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(form.ToolClicks, 1);
  form.Tool->SetEnabled(false);
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST(AccessibleKinds, ALabelNamesItsControlUntilEitherIsFreed) {
  TSample form;
  form.Caption->SetCaption("正在导出");
  EXPECT_EQ(Of(form.Bar)->text(QAccessible::Name).toStdString(), "正在导出");
  form.Cue->SetFocusControl(form.Tool);
  EXPECT_EQ(Of(form.Cue)->text(QAccessible::Name).toStdString(), "点这儿：新建任务");
  // Freed before the label that names it: the label must not reach for it afterwards.
  delete form.Bar;
  form.Caption->SetCaption("完成");
  form.Caption->SetVisible(false);
  form.Caption->SetVisible(true);
  EXPECT_EQ(form.Caption->FocusControl(), nullptr);
  EXPECT_EQ(Of(form.Caption)->text(QAccessible::Name).toStdString(), "完成");
}

// A screen reader asks a closing dialog for its name, state and children as it goes: its window
// outlives the form a moment (longer on Windows), and must not reach for what was freed.
TEST(AccessibleKinds, AWindowWhoseFormIsFreedAnswersAsGone) {
  auto* form = new TSample;
  form->Show();
  QPointer<QWidget> window = form->Widget();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(face->isValid());
  ASSERT_GT(face->childCount(), 0);
  EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Sample");

  delete form;
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(face->isValid());
  EXPECT_TRUE(face->state().invalid);
  EXPECT_TRUE(face->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(face->childCount(), 0);
  EXPECT_EQ(face->child(0), nullptr);
  EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// Enter and Space on the window (no button has focus) against the cue's state.
TEST(CueKeys, EnterOrSpaceOnTheWindowPressesTheCuedControlThatTakesNoFocus) {
  struct Case {
    const char* what;
    bool cueVisible, targetEnabled, targetIsTool;
    int toolClicks, buttonClicks;
  } const cases[] = {
      {"cue on the tool button", true, true, true, 2, 0},
      {"cue hidden", false, true, true, 0, 0},
      {"cued tool button disabled", true, false, true, 0, 0},
      {"cue on a button that takes focus itself", true, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSample form;
    form.Button->SetVisible(false);  // nothing in the window takes focus but the window
    if (!c.targetIsTool) form.Button->SetVisible(true), form.Button->SetTabOrder(-1);
    form.Cue->SetFocusControl(c.targetIsTool ? static_cast<TControl*>(form.Tool) : form.Button);
    form.Cue->SetVisible(c.cueVisible);
    (c.targetIsTool ? static_cast<TControl*>(form.Tool) : form.Button)->SetEnabled(c.targetEnabled);
    form.Show();
    form.Widget()->setFocus();
    QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_Return);
    QTest::keyClick(form.Widget()->windowHandle(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.ToolClicks, c.toolClicks);
    EXPECT_EQ(form.ButtonClicks, c.buttonClicks);
    EXPECT_EQ(form.LiveControl() != nullptr, c.cueVisible && c.targetEnabled);
  }
}

}  // namespace
