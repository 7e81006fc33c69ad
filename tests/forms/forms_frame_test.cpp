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

TEST(WindowFrame, ButtonsAllowedByTheFlagsSitRightToLeftWithoutGaps) {
  const Qt::WindowFlags all = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
  EXPECT_EQ(OfferedButtons(all), (Buttons{FrameButton::Close, FrameButton::Maximise, FrameButton::Minimise}));
  EXPECT_EQ(OfferedButtons(all & ~Qt::WindowSystemMenuHint), Buttons{});
  EXPECT_EQ(OfferedButtons(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint), Buttons{FrameButton::Minimise});
  // A frame 360 wide: the rightmost 8 pixels in from the edge, the next one 23 further left.
  EXPECT_EQ(ButtonPlace(0, 360, 30), QRect(334, 6, 18, 18));
  EXPECT_EQ(ButtonPlace(1, 360, 30), QRect(311, 6, 18, 18));
}
