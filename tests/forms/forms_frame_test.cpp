// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The buttons of the frame the program draws on Wayland, for every framed window as its
// definition makes it: the forms' border styles and icons, and the message boxes.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameButtons.h"
#include "MessageDialog.h"
#include "Windows.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"

namespace {
using Buttons = std::vector<FrameButton>;
const Buttons CloseAlone = {FrameButton::Close};

template <class T>
std::function<Qt::WindowFlags()> FlagsOf() {
  return [] {
    std::unique_ptr<TForm> form(TForm::Create<T>(nullptr));
    return form->Widget()->windowFlags();
  };
}

std::function<Qt::WindowFlags()> MessageBoxFlags(int AFlags) {
  return [AFlags] { return MessageDialog("一句话", "提示", AFlags, nullptr).windowFlags(); };
}
}  // namespace

TEST(WindowFrame, EachWindowOffersTheButtonsOfItsDefinition) {
  const struct {
    std::string window;
    std::function<Qt::WindowFlags()> flags;
    Buttons expected;
  } cases[] = {
      {"login", FlagsOf<TFM登录>(), CloseAlone},
      {"main window", FlagsOf<TFM主窗口>(), CloseAlone},
      {"new-task dialog", FlagsOf<TFM新建任务>(), CloseAlone},
      {"import progress", FlagsOf<TFM导入名单进度窗>(), {}},
      {"placement progress", FlagsOf<TFM分班进度窗>(), {}},
      {"export progress", FlagsOf<TFM导出结果进度窗>(), {}},
      {"提示 box", MessageBoxFlags(MB_ICONINFORMATION), CloseAlone},
      {"yes/no question", MessageBoxFlags(MB_YESNO), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(OfferedButtons(c.flags()), c.expected) << c.window;
}

TEST(WindowFrame, ButtonsAllowedByTheFlagsSitRightToLeftOnTheTitleBar) {
  const Qt::WindowFlags all = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
  EXPECT_EQ(OfferedButtons(all), (Buttons{FrameButton::Close, FrameButton::Maximise, FrameButton::Minimise}));
  EXPECT_EQ(OfferedButtons(all & ~Qt::WindowSystemMenuHint), Buttons{});
  EXPECT_EQ(OfferedButtons(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint), Buttons{FrameButton::Minimise});
  // On the narrowest framed window and the widest: every button on the title bar, each left of
  // the one before, none over another.
  for (const int width : {354, 974}) {
    const QRect titleBar(0, 0, width, 30);
    for (int index = 0; index < 3; ++index) {
      const QRect place = ButtonPlace(index, width, titleBar.height());
      EXPECT_TRUE(titleBar.contains(place)) << "button " << index << " on a frame " << width << " wide";
      if (index > 0) {
        const QRect before = ButtonPlace(index - 1, width, titleBar.height());
        EXPECT_LT(place.right(), before.left()) << "button " << index << " on a frame " << width << " wide";
      }
    }
  }
}
