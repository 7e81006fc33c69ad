// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The demo as a screen reader and a keyboard user meet it. One run is walked through the
// accessibility interfaces alone: at every step the live control is found in the accessible
// tree by its name, checked (role, press action, description, focus, the cue that points at it,
// the picture beside it) and pressed through its press action. Another run is walked by keys
// alone, with no screen reader, where Enter presses the cued control and focus must come back
// after every modal window.
#include <gtest/gtest.h>

#include <QtGui/private/qaccessiblebridgeutils_p.h>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AccessibleFactory.h"
#include "AfterEvents.h"
#include "Demo.h"
#include "ModalScript.h"
#include "Windows.h"
#include "主窗口.h"

using namespace harness;

namespace {

std::string Str(const QString& AText) { return AText.toStdString(); }

// The visible part of the accessible tree below AInterface, depth first.
void CollectVisible(QAccessibleInterface* AInterface, std::vector<QAccessibleInterface*>& AFound) {
  for (int i = 0; i < AInterface->childCount(); ++i) {
    QAccessibleInterface* child = AInterface->child(i);
    if (!child || child->state().invisible) continue;
    AFound.push_back(child);
    CollectVisible(child, AFound);
  }
}

std::vector<QAccessibleInterface*> VisibleTree(QWidget* AWindow) {
  std::vector<QAccessibleInterface*> found;
  CollectVisible(QAccessible::queryAccessibleInterface(AWindow), found);
  return found;
}

// The visible tree as lines (role, name, description, states, actions, value), written to the
// build folder's accessibility/ for a look by eye, the way screenshots are kept.
void DumpTree(QAccessibleInterface* AInterface, int ADepth, QTextStream& AOut) {
  const QAccessible::State state = AInterface->state();
  AOut << QString(2 * ADepth, QLatin1Char(' '))
       << QMetaEnum::fromType<QAccessible::Role>().valueToKey(AInterface->role()) << " \""
       << AInterface->text(QAccessible::Name) << '"';
  if (const QString description = AInterface->text(QAccessible::Description); !description.isEmpty())
    AOut << " — " << description;
  for (const auto& [flag, word] : {std::pair{state.focused, "focused"},
                                   {state.focusable, "focusable"},
                                   {state.disabled, "disabled"},
                                   {state.modal, "modal"}})
    if (flag) AOut << " [" << word << ']';
  if (QAccessibleActionInterface* actions = AInterface->actionInterface())
    if (!actions->actionNames().isEmpty()) AOut << " actions: " << actions->actionNames().join(QLatin1Char(','));
  if (QAccessibleValueInterface* value = AInterface->valueInterface())
    AOut << " value: " << value->currentValue().toInt() << " of " << value->minimumValue().toInt() << ".."
         << value->maximumValue().toInt();
  AOut << '\n';
  for (int i = 0; i < AInterface->childCount(); ++i) {
    QAccessibleInterface* child = AInterface->child(i);
    if (child && !child->state().invisible) DumpTree(child, ADepth + 1, AOut);
  }
}

void KeepTree(QWidget* AWindow, const std::string& AName) {
  const char* build = std::getenv("VEXLOR_BUILD_DIR");
  const QString folder = QString::fromLocal8Bit(build ? build : ".") + "/accessibility";
  QDir().mkpath(folder);
  QFile file(folder + "/" + QString::fromStdString(AName) + ".txt");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  DumpTree(QAccessible::queryAccessibleInterface(AWindow), 0, out);
}

QAccessibleInterface* FindByName(QWidget* AWindow, QAccessible::Role ARole, const std::string& AName) {
  for (QAccessibleInterface* item : VisibleTree(AWindow))
    if (item->role() == ARole && Str(item->text(QAccessible::Name)) == AName) return item;
  return nullptr;
}

// One step of a run: the window, its live control and what a screen reader learns there.
struct Step {
  const char* window;
  const char* live;  // accessible name of the live control
  const char* description;  // how its description begins
  const char* cue;  // the cue label read alone ("" where the cue is hidden)
  const char* picture;  // a phrase of the visible content picture's description ("" for none)
  bool focused;  // whether the keyboard is on it
};

const Step kRun[] = {
    {caption::Login, "登录", "下一步：登录", "点这儿：登录", "", true},
    {caption::Main, "新建任务", "第一步：新建分班任务", "点这儿：新建任务", "第一步导入Excel文件", true},
    {caption::NewTask, "导入名单", "下一步：导入名单", "点这儿：导入名单", "以M开头的成绩列参与均衡", true},
    {caption::NewTask, "创建分班任务", "下一步：用导入的名单创建分班任务", "点这儿：创建分班任务", "姓名拼音", true},
    {caption::Main, "一键分班", "第二步：一键分班", "点这儿：一键分班", "录取班级", true},
    {caption::Main, "导出结果", "第三步：导出分班结果", "点这儿：导出结果", "各科平均分", true},
    {caption::Preview, "关闭", "关闭预览", "此仅为导出EXCEL模拟示意，请点击退出：关闭", "1至6班的名单", true},
};

// Decorations by window: none may be offered to a screen reader.
const std::map<std::string, std::set<std::string>> kDecorations = {
    {caption::Login, {"Image1", "RzPanel4", "Shape1"}},
    {caption::Main, {"Shape1", "Shape2", "Shape3", "sImage1", "sImage2", "sImage3", "sImage4", "sImage5", "sImage6"}},
    {caption::NewTask, {"Shape1", "Shape2"}},
};

void CheckStep(const Step& AStep, QWidget* AWindow) {
  SCOPED_TRACE(std::string(AStep.window) + " / " + AStep.live);
  QAccessibleInterface* live = FindByName(AWindow, QAccessible::Button, AStep.live);
  ASSERT_NE(live, nullptr) << "no push button named " << AStep.live;
  EXPECT_TRUE(live->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_EQ(Str(live->text(QAccessible::Description)).rfind(AStep.description, 0), 0u)
      << Str(live->text(QAccessible::Description));
  EXPECT_FALSE(live->state().disabled);
  EXPECT_EQ(live->state().focused, AStep.focused);

  EXPECT_NE(FindByName(AWindow, QAccessible::StaticText, AStep.cue), nullptr) << "cue " << AStep.cue;

  std::vector<std::string> pictures;
  for (QAccessibleInterface* item : VisibleTree(AWindow)) {
    if (item->role() == QAccessible::Graphic) pictures.push_back(Str(item->text(QAccessible::Description)));
    const auto decorations = kDecorations.find(AStep.window);
    if (decorations != kDecorations.end()) {
      EXPECT_EQ(decorations->second.count(Str(item->object()->objectName())), 0u)
          << "decoration offered: " << Str(item->object()->objectName());
    }
  }
  if (*AStep.picture) {
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0].find(AStep.picture), std::string::npos) << pictures[0];
  } else {
    EXPECT_TRUE(pictures.empty());
  }
}

ModalScript::Action CheckAndPress(const Step& AStep) {
  return [&AStep](QWidget* AWindow) {
    KeepTree(AWindow, std::string("step-") + AStep.live);
    CheckStep(AStep, AWindow);
    if (QAccessibleInterface* live = FindByName(AWindow, QAccessible::Button, AStep.live))
      live->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
}

// What the progress bars' value interfaces read, by window caption: each change seen by a
// reader that looks whenever the event loop has delivered what was pending.
struct BarReader {
  std::map<std::string, std::vector<int>> values;
  AfterEvents looks{[this] {
    QWidget* top = TopWindow();
    if (!top) return;
    for (QAccessibleInterface* item : VisibleTree(top)) {
      if (item->role() != QAccessible::ProgressBar || !item->valueInterface()) continue;
      std::vector<int>& seen = values[Caption(top)];
      const int value = item->valueInterface()->currentValue().toInt();
      if (seen.empty() || seen.back() != value) seen.push_back(value);
    }
  }};
  BarReader() { looks.Start(); }
};

// The values rise in steps of 2 % within a pass and start again from low APasses - 1 times.
void ExpectRises(const std::vector<int>& AValues, int APasses) {
  ASSERT_FALSE(AValues.empty());
  int passes = 1;
  for (size_t i = 1; i < AValues.size(); ++i) {
    EXPECT_EQ(AValues[i] % 2, 0);
    if (AValues[i] < AValues[i - 1]) ++passes;
  }
  EXPECT_EQ(passes, APasses);
  EXPECT_GE(AValues.size(), 3u * APasses) << "the bar was seen to move";
  EXPECT_LE(*std::max_element(AValues.begin(), AValues.end()), 100);
}

TEST(AccessibleRun, EveryStepIsReadAndPressedThroughTheAccessibilityInterfaces) {
  AssumeAssistiveTechnology(true);
  PrepareDemo();
  BarReader bars;
  ModalScript script;
  script.SetCheck(StageInvariant(script));

  script.At(caption::Login).Do("the locked text boxes are named by their labels", [](QWidget* AWindow) {
    EXPECT_NE(FindByName(AWindow, QAccessible::EditableText, "帐号"), nullptr);
    EXPECT_NE(FindByName(AWindow, QAccessible::EditableText, "密码"), nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(AWindow);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_TRUE(window->state().modal);
    EXPECT_EQ(Str(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name)), "朗岳分班示范");
  });
  script.At(caption::Login).Do("press 登录", CheckAndPress(kRun[0]));
  script.At(caption::Main).Do("the main window is a frame", [](QWidget* AWindow) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(AWindow)->role(), QAccessible::Window);
  });
  script.At(caption::Main).Do("press 新建任务", CheckAndPress(kRun[1]));
  script.At(caption::NewTask).Do("press 导入名单", CheckAndPress(kRun[2]));
  script.At(caption::Import).Do("the bar is named by its caption", [](QWidget* AWindow) {
    KeepTree(AWindow, "progress-import");
    QAccessibleInterface* bar = FindByName(AWindow, QAccessible::ProgressBar, "正在导入名单，请稍候...");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_TRUE(bar->state().focused) << "read with the window";
    // Read-only, whatever a client asks of it through the bridge's value actions or a write.
    EXPECT_TRUE(bar->state().readOnly);
    const int shown = bar->valueInterface()->currentValue().toInt();
    for (const QString& action :
         {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()})
      QAccessibleBridgeUtils::performEffectiveAction(bar, action);
    bar->valueInterface()->setCurrentValue(shown < 50 ? 100 : 0);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), shown);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(AWindow)->role(), QAccessible::Dialog);
  });
  script.At(caption::Import).AwaitSelfClose();
  script.At(caption::NewTask).Do("press 创建分班任务", CheckAndPress(kRun[3]));
  script.AtMessage(message::TaskCreated).Click("确定");
  script.At(caption::Main).Do("press 一键分班", CheckAndPress(kRun[4]));
  script.At(caption::Placement).AwaitSelfClose();
  script.AtMessage(message::PlacementDone).Click("确定");
  script.At(caption::Main).Do("press 导出结果", CheckAndPress(kRun[5]));
  script.At(caption::Export).AwaitSelfClose();
  script.At(caption::Preview).Do("the preview says what it is", [](QWidget* AWindow) {
    EXPECT_EQ(Str(QAccessible::queryAccessibleInterface(AWindow)->text(QAccessible::Name)), "导出结果预览");
  });
  script.At(caption::Preview).Do("press 关闭", CheckAndPress(kRun[6]));
  script.AtMessage(message::DemoOver).Click("确定");
  script.AtMessage(message::Replay).Click("否(N)");
  script.Start();
  FM主窗口->Play();
  EXPECT_TRUE(script.Finish());
  AssumeAssistiveTechnology(false);

  ExpectRises(bars.values[caption::Import], 1);
  ExpectRises(bars.values[caption::Placement], 3);
  ExpectRises(bars.values[caption::Export], 1);
}

// Where the keyboard is at a step, by the focused widget's object name (the window's own name
// when focus is on the window).
ModalScript::Action ExpectFocus(const std::string& AName) {
  return [AName](QWidget* AWindow) {
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "focus lost in " << Caption(AWindow);
    EXPECT_EQ(focused->window(), AWindow);
    EXPECT_EQ(Str(focused->objectName()), AName) << "in " << Caption(AWindow);
  };
}

TEST(KeyboardRun, EnterPressesTheCuedControlAndFocusComesBackAfterEveryModalWindow) {
  PrepareDemo();
  ModalScript script;
  script.SetCheck(StageInvariant(script));
  script.At(caption::Login)
      .Do("focus starts on 取消", ExpectFocus("BtnCancel"))
      .Press(Qt::Key_Tab)
      .Press(Qt::Key_Return);
  // No screen reader: the workflow buttons take no focus, the window has it and passes Enter on.
  script.At(caption::Main).Do("focus on the window", ExpectFocus("FM主窗口")).Press(Qt::Key_Return);
  script.At(caption::NewTask).Do("focus on 导入名单", ExpectFocus("BtnImport")).Press(Qt::Key_Space);
  script.At(caption::Import).AwaitSelfClose();
  script.At(caption::NewTask).Do("focus on 创建分班任务", ExpectFocus("BtnOK")).Press(Qt::Key_Return);
  script.AtMessage(message::TaskCreated).Press(Qt::Key_Return);
  script.At(caption::Main).Do("focus back on the window", ExpectFocus("FM主窗口")).Press(Qt::Key_Space);
  script.At(caption::Placement).AwaitSelfClose();
  script.AtMessage(message::PlacementDone).Press(Qt::Key_Return);
  script.At(caption::Main).Do("focus back on the window", ExpectFocus("FM主窗口")).Press(Qt::Key_Return);
  script.At(caption::Export).AwaitSelfClose();
  script.At(caption::Preview).Do("focus on 关闭", ExpectFocus("RzButton1")).Press(Qt::Key_Return);
  script.AtMessage(message::DemoOver).Press(Qt::Key_Return);
  script.AtMessage(message::Replay).Press(Qt::Key_N);
  script.Start();
  FM主窗口->Play();
  EXPECT_TRUE(script.Finish());
  EXPECT_EQ(FM主窗口->PlayedCount(), 1);
}

}  // namespace
