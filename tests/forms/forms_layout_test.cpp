// Every window as its definition lays it out: each control's parent, place, size and flags
// once the window is built, the creation order per parent, what is stacked over what, and the
// display states that the CSP methods set.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuItem.h"
#include "PopupMenu.h"
#include "RzMenuToolbarButton.h"
#include "RzProgressBar.h"
#include "Timer.h"
#include "Windows.h"
#include "sAlphaImageList.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

// Readable geometry in failure messages.
void PrintTo(const QRect& ARect, std::ostream* AOut) {
  *AOut << ARect.x() << "," << ARect.y() << " " << ARect.width() << "x" << ARect.height();
}

namespace {

// Sits outside the real border icon sets because 0 is already a checked value: the three progress
// dialogs expect a frame with no icons at all. A row carrying this value skips the comparison
// instead of comparing against it.
constexpr int AnyIcons = -1;

// Expected properties of the form itself. Width and height are those of the client area, so they
// can be compared directly with the coordinates of the controls inside it, as for plHead, which
// spans the full 974 of the main window.
struct Frame {
  std::string caption;
  int clientWidth, clientHeight;
  TBorderStyle borderStyle;
  TBorderIcons borderIcons;  // AnyIcons: not defined for the window
  TPosition position;
};

// Left and top count from the parent's corner, not the form's: BtnOK of the login window is listed
// at 62,6 within RzPanel3, which itself starts at y 178. The order of rows matters, because rows
// sharing a parent are compared with that parent's real child list.
struct ControlRow {
  std::string name;
  std::string parent;  // empty: the form itself
  int left, top, width, height;
  bool visible, enabled;
};

// One window's complete expectation. The entry holds a way to create the form rather than a form,
// so each test gets a fresh instance and no test sees flags changed by another.
struct Window {
  std::string name;
  std::function<TForm*()> create;
  Frame frame;
  std::vector<ControlRow> controls;  // every child, per parent in creation order
  // Both names of a pair must belong to the same parent, since stacking positions are only
  // comparable among siblings. Pairs are listed for selected neighbours only; controls not paired
  // here have their creation order checked, but not their stacking.
  std::vector<std::pair<std::string, std::string>> stacking;  // {below, above}
};

// Turns a form class into a factory with a common signature, so that windows of different classes
// fit in one table. Nothing is constructed until the returned function is called, and each call
// makes another form.
template <class T>
std::function<TForm*()> Builder() {
  return [] { return TForm::Create<T>(nullptr); };
}

// The state right after construction (OnCreate has run; the new-task dialog's OnCreate hides
// the after-import screenshot).
const std::vector<Window>& Windows() {
  // Filled on the first call and kept until the program ends, so references to its entries stay
  // valid for as long as a test runs.
  static const std::vector<Window> windows = {
      {"FM主窗口",
       Builder<TFM主窗口>(),
       {"朗岳分班示范", 974, 635, bsSingle, biSystemMenu, poDesktopCenter},
       {
           {"plHead", "", 0, 0, 974, 77, true, true},
           {"Shape1", "plHead", 204, 10, 69, 69, true, true},
           {"Shape3", "plHead", 605, 10, 65, 69, false, true},
           {"Shape2", "plHead", 540, 10, 65, 69, false, true},
           {"RzLabel4", "plHead", 759, 30, 149, 14, true, true},
           {"btnSYS", "plHead", 739, 5, 49, 21, true, true},
           {"lbCHTopic", "plHead", 22, 16, 177, 42, true, true},
           {"lbENTopic", "plHead", 20, 55, 185, 22, true, true},
           {"RzLabel2", "plHead", 759, 50, 194, 13, true, true},
           {"RzMenuToolbarButton1", "plHead", 790, 5, 31, 21, true, false},
           {"RzMenuToolbarButton3", "plHead", 824, 5, 32, 21, true, false},
           {"RzMenuToolbarButton4", "plHead", 867, 5, 85, 21, true, false},
           {"sImage1", "plHead", 741, 28, 16, 16, true, false},
           {"sImage2", "plHead", 741, 48, 16, 16, true, false},
           {"sImage3", "plHead", 355, 18, 40, 40, true, false},
           {"RzLabel1", "plHead", 347, 63, 56, 13, true, false},
           {"sImage4", "plHead", 291, 18, 40, 40, true, false},
           {"RzLabel3", "plHead", 283, 63, 56, 13, true, false},
           {"sImage5", "plHead", 419, 18, 40, 40, true, false},
           {"RzLabel5", "plHead", 411, 63, 56, 13, true, false},
           {"sImage6", "plHead", 482, 18, 40, 40, true, false},
           {"RzLabel6", "plHead", 474, 63, 56, 13, true, false},
           {"指示1", "plHead", 251, 2, 174, 82, true, true},
           {"指示3", "plHead", 649, 2, 174, 82, false, true},
           {"指示2", "plHead", 387, 2, 174, 82, false, true},
           {"btnExport", "plHead", 606, 18, 60, 56, true, false},
           {"BtnExecute", "plHead", 542, 18, 60, 56, true, false},
           {"BtnNew", "plHead", 210, 18, 60, 56, true, true},
           {"RzPanel1", "", 0, 77, 974, 529, true, true},
           {"Image2", "RzPanel1", 22, 3, 930, 496, false, true},
           {"Image3", "RzPanel1", 22, 3, 930, 496, false, true},
           {"Image1", "RzPanel1", 22, 3, 930, 496, true, true},
           {"btn分班之旅", "RzPanel1", 645, 378, 241, 58, true, true},
           {"plMainFoot", "", 0, 606, 974, 29, true, true},
           {"RzLabel12", "plMainFoot", 799, 4, 163, 28, true, true},
           {"lbTenet", "plMainFoot", 13, 7, 157, 13, true, true},
           {"lbCopyRight", "plMainFoot", 13, 18, 247, 12, true, true},
       },
       {{"Shape1", "BtnNew"},
        {"指示1", "BtnNew"},
        {"Shape1", "指示1"},
        {"sImage4", "指示1"},
        {"Shape2", "BtnExecute"},
        {"指示2", "BtnExecute"},
        {"Shape3", "btnExport"},
        {"指示3", "btnExport"},
        {"Image1", "btn分班之旅"},
        {"Image2", "Image1"}}},
      {"FM登录",
       Builder<TFM登录>(),
       {"登录", 354, 212, bsDialog, biSystemMenu, poDesktopCenter},
       {
           {"RzPanel1", "", 0, 0, 354, 57, true, true},
           {"Image1", "RzPanel1", 0, 0, 354, 57, true, true},
           {"lbHomePage", "RzPanel1", 15, 28, 223, 23, true, true},
           {"RzLabel2", "RzPanel1", 219, 1, 126, 12, true, true},
           {"RzPanel2", "", 0, 57, 354, 121, true, true},
           {"Label1", "RzPanel2", 34, 23, 24, 12, true, true},
           {"Label2", "RzPanel2", 34, 54, 24, 12, true, true},
           {"lbNetSetting", "RzPanel2", 172, 83, 112, 13, true, false},
           {"edPassword", "RzPanel2", 63, 50, 243, 21, true, false},
           {"RzPanel4", "RzPanel2", 0, 2, 354, 14, true, true},
           {"edUserCode", "RzPanel2", 63, 19, 243, 21, true, false},
           {"RzPanel3", "", 0, 178, 354, 34, true, true},
           {"sLabelFX1", "RzPanel3", 108, -18, 140, 71, true, true},
           {"Shape1", "RzPanel3", 60, 3, 69, 29, true, true},
           {"BtnCancel", "RzPanel3", 231, 6, 64, 23, true, true},
           {"BtnOK", "RzPanel3", 62, 6, 65, 23, true, true},
       },
       {{"Image1", "lbHomePage"},
        {"Image1", "RzLabel2"},
        {"sLabelFX1", "Shape1"},
        {"sLabelFX1", "BtnOK"},
        {"Shape1", "BtnOK"},
        {"sLabelFX1", "BtnCancel"}}},
      {"FM新建任务",
       Builder<TFM新建任务>(),
       {"朗岳分班示范-新建任务(导入名单XLS)", 686, 424, bsSingle, biSystemMenu, poOwnerFormCenter},
       {
           {"Image2", "", 0, 0, 686, 424, false, true},
           {"Image1", "", 0, 0, 686, 424, true, true},
           {"Shape1", "", 477, 3, 102, 33, true, true},
           {"指示1", "", 322, -21, 174, 82, true, true},
           {"指示2", "", 237, 358, 174, 82, false, true},
           {"Shape2", "", 396, 385, 158, 36, false, true},
           {"BtnClear", "", 580, 7, 94, 25, true, false},
           {"BtnImport", "", 481, 7, 94, 25, true, true},
           {"BtnCancel", "", 564, 389, 110, 27, true, true},
           {"BtnOK", "", 400, 389, 150, 27, true, false},
       },
       {{"Image2", "Image1"},
        {"Image1", "Shape1"},
        {"Shape1", "指示1"},
        {"指示1", "BtnImport"},
        {"Shape1", "BtnImport"},
        {"Image1", "BtnClear"},
        {"指示2", "Shape2"},
        {"指示2", "BtnOK"},
        {"Shape2", "BtnOK"},
        {"Image1", "BtnCancel"}}},
      {"FM导入名单进度窗",
       Builder<TFM导入名单进度窗>(),
       {"导入", 439, 125, bsDialog, 0, poOwnerFormCenter},
       {
           {"RzProgressBar1", "", 56, 56, 337, 24, true, true},
           {"RzLabel1", "", 56, 37, 132, 13, true, true},
       },
       {}},
      {"FM分班进度窗",
       Builder<TFM分班进度窗>(),
       {"正在分班", 439, 125, bsDialog, 0, poOwnerFormCenter},
       {
           {"RzProgressBar1", "", 56, 56, 337, 24, true, true},
           {"RzLabel1", "", 56, 37, 156, 13, true, true},
       },
       {}},
      {"FM导出结果进度窗",
       Builder<TFM导出结果进度窗>(),
       {"导出", 439, 125, bsDialog, 0, poOwnerFormCenter},
       {
           {"RzProgressBar1", "", 56, 56, 337, 24, true, true},
           {"RzLabel1", "", 56, 37, 156, 13, true, true},
       },
       {}},
      {"FM结果Excel",
       Builder<TFM结果Excel>(),
       {"FM结果Excel", 1051, 726, bsNone, AnyIcons, poDesktopCenter},
       {
           {"Image3", "", 0, 0, 1051, 726, true, true},
           {"指示2", "", 129, 541, 656, 82, true, true},
           {"RzMenuToolbarButton2", "", 1020, 2, 28, 21, true, true},
           {"RzButton1", "", 774, 556, 166, 52, true, true},
       },
       {{"Image3", "指示2"}, {"Image3", "RzMenuToolbarButton2"}, {"指示2", "RzButton1"}, {"Image3", "RzButton1"}}},
  };
  return windows;
}

// Looks a window up by its name in the table and returns a reference into it. The scan is linear,
// which is enough for seven entries.
const Window& WindowNamed(const std::string& AName) {
  for (const Window& window : Windows())
    if (window.name == AName) return window;
  // A misspelt name has no entry to return by reference. The exception ends the calling test as a
  // failure that shows the name.
  throw std::invalid_argument(AName);
}

// The caller owns the form, which is destroyed when the returned pointer leaves scope. It is
// constructed but not shown, so the tests see the state before any show handling has run.
std::unique_ptr<TForm> Build(const Window& AWindow) { return std::unique_ptr<TForm>(AWindow.create()); }

// A missing control is recorded as a failure without stopping the test, and null is still
// returned. A caller that wants to go on with other controls has to test the result before using
// it.
TControl* Control(const TForm* AForm, const std::string& AName) {
  TControl* control = harness::FindControl(AForm, AName);
  EXPECT_NE(control, nullptr) << AName;
  return control;
}

// Position in the parent's stacking order (Qt keeps a widget's children bottom to top).
int StackIndex(const TControl* AControl) {
  // The cast is needed because the child list holds non-const pointers and indexOf takes the same
  // type; the widget is not modified. The index is meaningful only relative to a sibling's, as the
  // list may also hold children that are not widgets.
  const QWidget* widget = AControl->Widget();
  return static_cast<int>(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}

// Reads the names in the order in which the parent keeps its controls, which is the framework's
// own list and not the Qt child list that StackIndex uses. Creation order and stacking are
// therefore checked independently.
std::vector<std::string> ChildNames(const TWinControl* AParent) {
  std::vector<std::string> names;
  for (const TControl* child : AParent->Controls()) names.push_back(child->Name());
  return names;
}

TEST(FormsLayout, EveryWindowMatchesItsDefinition) {
  for (const Window& window : Windows()) {
    SCOPED_TRACE(window.name);
    // Built anew for each window and released at the end of the iteration, so only one of the
    // table's forms exists at a time here.
    const auto form = Build(window);
    EXPECT_EQ(form->Name(), window.name);
    EXPECT_EQ(form->Caption(), window.frame.caption);
    EXPECT_EQ(form->ClientWidth(), window.frame.clientWidth);
    EXPECT_EQ(form->ClientHeight(), window.frame.clientHeight);
    EXPECT_EQ(form->BorderStyle(), window.frame.borderStyle);
    if (window.frame.borderIcons != AnyIcons) {
      EXPECT_EQ(form->BorderIcons(), window.frame.borderIcons);
    }
    EXPECT_EQ(form->Position(), window.frame.position);
    EXPECT_EQ(form->Color(), clBtnFace);
    // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
    // comma into two macro arguments.
    EXPECT_EQ(form->Font(), (TFont{"Tahoma", 11}));

    // Groups the rows by parent while they are walked, keeping their relative order. Rows of
    // different parents may thus follow each other freely: RzPanel1 comes after all of plHead's
    // children in the main window, yet is compared as the second child of the form.
    std::map<std::string, std::vector<std::string>> childrenInOrder;
    for (const ControlRow& row : window.controls) {
      SCOPED_TRACE(row.name);
      // Recorded before the lookup, so a control that is missing from the form also makes the
      // comparison of the child lists fail further down.
      childrenInOrder[row.parent].push_back(row.name);
      TControl* control = Control(form.get(), row.name);
      if (!control) continue;
      // An empty name stands for the form. For other names the cast gives null if the control is
      // missing or cannot hold children, and the comparison with the control's real parent then
      // reports it.
      const TWinControl* parent =
          row.parent.empty() ? form.get() : dynamic_cast<TWinControl*>(Control(form.get(), row.parent));
      EXPECT_EQ(control->Parent(), parent);
      EXPECT_EQ(control->Form(), form.get());
      // Both flags have to be read before the control is made visible below; afterwards a hidden
      // control such as Shape2 would report true.
      EXPECT_EQ(control->Visible(), row.visible);
      EXPECT_EQ(control->Enabled(), row.enabled);
      // Docking leaves hidden controls out, as the original framework does; a hidden control
      // is checked where it lands once shown.
      control->SetVisible(true);
      EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                QRect(row.left, row.top, row.width, row.height));
      // The widget must really sit there, not only the stored values.
      EXPECT_EQ(control->Widget()->geometry(), QRect(row.left, row.top, row.width, row.height));
      // Puts the defined flag back, so that the rows that follow are measured with this control
      // hidden again where the definition hides it.
      control->SetVisible(row.visible);
    }
    // Runs after all rows have been collected, since a parent's list is complete only then. A
    // container is compared here only if at least one row names it as parent.
    for (const auto& [parentName, names] : childrenInOrder) {
      SCOPED_TRACE("children of " + (parentName.empty() ? window.name : parentName));
      const TWinControl* parent =
          parentName.empty() ? form.get() : dynamic_cast<TWinControl*>(Control(form.get(), parentName));
      // Stops the whole test, including the windows still to come, because the next line would
      // dereference the pointer.
      ASSERT_NE(parent, nullptr);
      // Compares the full lists, so an extra child fails just as a missing or reordered one does.
      EXPECT_EQ(ChildNames(parent), names);
    }
    // Order matters where siblings overlap: btn分班之旅 at 645,378 lies within the area of Image1,
    // which would cover the button if it were stacked higher.
    for (const auto& [below, above] : window.stacking) {
      SCOPED_TRACE(above + " over " + below);
      const TControl* lower = Control(form.get(), below);
      const TControl* upper = Control(form.get(), above);
      ASSERT_TRUE(lower && upper);
      // Without a shared parent the two indexes would come from different lists and the comparison
      // below would mean nothing.
      ASSERT_EQ(lower->Widget()->parentWidget(), upper->Widget()->parentWidget());
      EXPECT_LT(StackIndex(lower), StackIndex(upper));
    }
  }
}

TEST(FormsLayout, MainWindowStartsWithNoDemoPlayed) {
  const auto form = Build(WindowNamed("FM主窗口"));
  // The downcast is valid because the table entry of this name creates exactly this class;
  // changing the entry's builder would break it.
  EXPECT_EQ(static_cast<TFM主窗口*>(form.get())->PlayedCount(), 0);
}

TEST(FormsLayout, SystemMenuOffersOnlyGreyedItems) {
  const auto form = Build(WindowNamed("FM主窗口"));
  auto* menu = harness::FindOwned<TPopupMenu>(form.get(), "PopupMenu2");
  ASSERT_NE(menu, nullptr);
  // Compares pointers, so the button must drop down this very menu and not merely one with equal
  // items.
  EXPECT_EQ(harness::Find<TRzMenuToolbarButton>(form.get(), "btnSYS")->DropDownMenu(), menu);
  // Expected item in menu order. Visibility varies from item to item, whereas being disabled and
  // having no click handler is demanded of each one, hidden items included, and so has no field.
  struct Item {
    std::string name, caption;
    bool visible;
  };
  const std::vector<Item> expected = {
      {"N4", "选项", false},
      {"mi修改密码", "修改密码", true},
      {"mi分班轨数设置", "常用分班轨数设置", true},
      {"mi字段映射规则", "导入字段识别规则", false},
      {"mi异常分值警告", "异常分值警示", true},
      {"miMEX", "高低分均衡", true},
      {"mi多音字常用音", "多音字常用音", false},
      {"niVexlor", "关于", true},
  };
  // Must come before the loop, which indexes the real items by the expected count and would read
  // past the end of a shorter menu.
  ASSERT_EQ(menu->Items().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TMenuItem* item = menu->Items()[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(item->Name(), expected[i].name);
    EXPECT_EQ(item->Caption(), expected[i].caption);
    EXPECT_EQ(item->Visible(), expected[i].visible);
    EXPECT_FALSE(item->Enabled());
    EXPECT_FALSE(item->OnClick);
  }
  auto* images = harness::FindOwned<TsAlphaImageList>(form.get(), "sAlphaImageList1");
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->Count(), 8);
  EXPECT_EQ(images->Width(), 40);
  EXPECT_EQ(images->Height(), 40);
}

// The forms are built and never shown, so this pins the state before the first tick: the bar is at
// 0 of 50 parts and the timer is configured but disabled.
TEST(FormsLayout, ProgressDialogsWaitForTheirShowToStartTheTimer) {
  struct Expected {
    std::string window, text;
    int interval;
  };
  // The type is spelled out for each element because a range-for over a braced list has to deduce
  // one common element type, which bare inner braces do not give.
  for (const Expected& expected : {Expected{"FM导入名单进度窗", "正在导入名单，请稍候...", 10},
                                   Expected{"FM分班进度窗", "正在进行自动分班，请稍候...", 2},
                                   Expected{"FM导出结果进度窗", "正在导出分班结果，请稍候...", 10}}) {
    SCOPED_TRACE(expected.window);
    const auto form = Build(WindowNamed(expected.window));
    EXPECT_EQ(Control(form.get(), "RzLabel1")->Caption(), expected.text);
    auto* bar = harness::Find<TRzProgressBar>(form.get(), "RzProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TotalParts(), 50);
    EXPECT_EQ(bar->PartsComplete(), 0);
    EXPECT_EQ(bar->Percent(), 0);
    auto* timer = harness::FindOwned<TTimer>(form.get(), "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->Enabled());
    // The interval is set although the timer is off, so enabling it is all that is needed to
    // start. The class-division dialog uses 2 where the other two use 10.
    EXPECT_EQ(timer->Interval(), expected.interval);
  }
}

// A display state: which flag each governed control has in each state.
enum class Flag { Visible, Enabled };
// Governs a single flag of a single control. A control with both flags governed would need two
// rows. The list must have one entry per state passed to CheckStates, as it is indexed by state
// number without a range check.
struct StateRow {
  std::string name;
  Flag flag;
  std::vector<bool> inState;  // per CSP method, in order
};

// Runs every state after every other: each must set its whole display whatever came before,
// and leave every control it does not govern as the definition has it.
void CheckStates(const Window& AWindow, const std::vector<std::function<void(TForm*)>>& AStates,
                 const std::vector<StateRow>& ARows) {
  // One form serves all the pairs, so changes pile up across them. That is intended: a state that
  // forgets to reset something shows up as a failure in a later check.
  const auto form = Build(AWindow);
  for (std::size_t before = 0; before < AStates.size(); ++before) {
    // Covers pairs of a state with itself too, so calling a method twice in a row must give the
    // same display. Three states make nine ordered pairs, two make four.
    for (std::size_t after = 0; after < AStates.size(); ++after) {
      SCOPED_TRACE("CSP" + std::to_string(after + 1) + " after CSP" + std::to_string(before + 1));
      AStates[before](form.get());
      AStates[after](form.get());
      for (const ControlRow& row : AWindow.controls) {
        SCOPED_TRACE(row.name);
        // Starts from the definition and lets the matching rows override it. For CSP2 after CSP1,
        // BtnNew keeps visible = true from its definition, while enabled becomes false from the
        // second entry of its row.
        bool visible = row.visible, enabled = row.enabled;
        for (const StateRow& state : ARows) {
          if (state.name != row.name) continue;
          (state.flag == Flag::Visible ? visible : enabled) = state.inState[after];
        }
        const TControl* control = Control(form.get(), row.name);
        // Leaves CheckStates at once, so the remaining pairs are not run; a fatal assertion like
        // this also requires the function to return void.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Visible(), visible);
        EXPECT_EQ(control->Enabled(), enabled);
      }
    }
  }
}

TEST(FormsLayout, MainWindowStagesSetTheirWholeDisplay) {
  // Adapts a member function to the plain callable that CheckStates takes. The inner lambda
  // captures the method pointer by value, as it outlives the call that made it.
  const auto stage = [](void (TFM主窗口::*AMethod)()) {
    return [AMethod](TForm* AForm) { (static_cast<TFM主窗口*>(AForm)->*AMethod)(); };
  };
  // The order of the methods fixes the meaning of the columns: in {false, true, false} the true
  // belongs to CSP2. Each stage shows its own frame, cue and picture and enables one of the three
  // buttons, so each row has exactly one true.
  CheckStates(WindowNamed("FM主窗口"), {stage(&TFM主窗口::CSP1), stage(&TFM主窗口::CSP2), stage(&TFM主窗口::CSP3)},
              {
                  {"Shape1", Flag::Visible, {true, false, false}},
                  {"指示1", Flag::Visible, {true, false, false}},
                  {"BtnNew", Flag::Enabled, {true, false, false}},
                  {"Image1", Flag::Visible, {true, false, false}},
                  {"btn分班之旅", Flag::Visible, {true, false, false}},
                  {"Shape2", Flag::Visible, {false, true, false}},
                  {"指示2", Flag::Visible, {false, true, false}},
                  {"BtnExecute", Flag::Enabled, {false, true, false}},
                  {"Image2", Flag::Visible, {false, true, false}},
                  {"Shape3", Flag::Visible, {false, false, true}},
                  {"指示3", Flag::Visible, {false, false, true}},
                  {"btnExport", Flag::Enabled, {false, false, true}},
                  {"Image3", Flag::Visible, {false, false, true}},
              });
}

// The two states swap nearly everything: import with its cue and picture in the first, clear and
// confirm with theirs in the second.
TEST(FormsLayout, NewTaskStatesSetTheirWholeDisplay) {
  const auto state = [](void (TFM新建任务::*AMethod)()) {
    return [AMethod](TForm* AForm) { (static_cast<TFM新建任务*>(AForm)->*AMethod)(); };
  };
  // BtnCancel is listed with true in both columns, which equals its definition; the row states
  // outright that cancelling stays possible in either state.
  CheckStates(WindowNamed("FM新建任务"), {state(&TFM新建任务::CSP1), state(&TFM新建任务::CSP2)},
              {
                  {"BtnImport", Flag::Enabled, {true, false}},
                  {"BtnClear", Flag::Enabled, {false, true}},
                  {"BtnOK", Flag::Enabled, {false, true}},
                  {"BtnCancel", Flag::Enabled, {true, true}},
                  {"Shape1", Flag::Visible, {true, false}},
                  {"指示1", Flag::Visible, {true, false}},
                  {"Image1", Flag::Visible, {true, false}},
                  {"Shape2", Flag::Visible, {false, true}},
                  {"指示2", Flag::Visible, {false, true}},
                  {"Image2", Flag::Visible, {false, true}},
              });
}

}  // namespace
