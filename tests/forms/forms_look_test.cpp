// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// What the windows look like where the definitions fix it: the red cue frames, the glow and
// its clipping, the panels' gradients, the footer colour, greyed icons, captions and boxes.
// Each window is shown (not modally) and grabbed at 1x; the grabs are kept for a look by eye.
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "FontMap.h"
#include "Label.h"
#include "Pixels.h"
#include "RzEdit.h"
#include "RzLabel.h"
#include "Windows.h"
#include "sLabelFX.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

namespace {

using harness::ColorAt;
using harness::CountNear;
using harness::Near;

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

QColor Rgb(int AHex) { return QColor((AHex >> 16) & 0xFF, (AHex >> 8) & 0xFF, AHex & 0xFF); }

template <class T>
std::unique_ptr<T> Shown() {
  std::unique_ptr<T> form(TForm::Create<T>(nullptr));
  form->Show();
  return form;
}

QImage GrabForm(TForm* AForm, const char* AKeepAs) {
  QImage image = harness::Grab(AForm->Widget());
  EXPECT_EQ(image.size(), QSize(AForm->ClientWidth(), AForm->ClientHeight())) << AKeepAs;
  harness::Keep(image, AKeepAs);
  return image;
}

// The left pen of a 4-pixel frame, over rows that nothing covers; where the button overlaps
// the pen, only the columns left of the button are seen.
bool LeftPenIsRed(const QImage& AImage, int ALeft, int ATop, int ABottom, int AVisibleWidth = 4) {
  const QRect pen(ALeft, ATop, AVisibleWidth, ABottom - ATop + 1);
  return CountNear(AImage, pen, Red, 40) == pen.width() * pen.height();
}

int Luminance(const QColor& AColor) { return qGray(AColor.rgb()); }

// Mid greys: neither the white of a live caption nor the header's blue.
int CountGrey(const QImage& AImage, const QRect& ARect) {
  int count = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor pixel = ColorAt(AImage, {x, y});
      const int spread =
          std::max({pixel.red(), pixel.green(), pixel.blue()}) - std::min({pixel.red(), pixel.green(), pixel.blue()});
      if (spread <= 16 && Luminance(pixel) >= 60 && Luminance(pixel) <= 200) ++count;
    }
  return count;
}

// Pixels of a rectangle that a blue halo has shifted towards pure blue, compared with the
// background of the same row in a reference column.
int CountBluerThanBackground(const QImage& AImage, const QRect& ARect, int AReferenceX) {
  int count = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y) {
    const QColor background = ColorAt(AImage, QPoint(AReferenceX, y));
    for (int x = ARect.left(); x <= ARect.right(); ++x) {
      const QColor pixel = ColorAt(AImage, QPoint(x, y));
      if (pixel.red() < background.red() - 30 && pixel.green() < background.green() - 20 &&
          pixel.blue() >= background.blue() - 10)
        ++count;
    }
  }
  return count;
}

TEST(FormsLook, MainWindowStageOne) {
  const auto form = Shown<TFM主窗口>();
  const QImage image = GrabForm(form.get(), "look_main_stage1");

  // Red frame around BtnNew, its brush between frame and button; no frame at the other two.
  EXPECT_TRUE(LeftPenIsRed(image, 204, 20, 70));
  EXPECT_EQ(CountNear(image, QRect(204, 10, 40, 4), Red, 40), 160);
  EXPECT_GE(CountNear(image, QRect(208, 20, 2, 50), Rgb(0x5F99D3), 12), 90);
  EXPECT_FALSE(LeftPenIsRed(image, 540, 20, 70));
  EXPECT_FALSE(LeftPenIsRed(image, 605, 20, 70));

  // The glow label beside it: white text in a blue halo. Column 700 is bare header.
  const QRect cue(251, 2, 174, 75);
  EXPECT_GE(CountNear(image, cue, White, 30), 150);
  EXPECT_GE(CountBluerThanBackground(image, cue, 700), 300);

  // Header gradient from #306FA3 at the top to #60A0CC at the bottom.
  EXPECT_TRUE(Near(ColorAt(image, {700, 0}), Rgb(0x306FA3), 10)) << ColorAt(image, {700, 0}).name().toStdString();
  EXPECT_TRUE(Near(ColorAt(image, {700, 76}), Rgb(0x60A0CC), 10)) << ColorAt(image, {700, 76}).name().toStdString();
  // Body gradient from #60A0CC to #E9F1F8, in the left margin beside the screenshot.
  EXPECT_TRUE(Near(ColorAt(image, {5, 77}), Rgb(0x60A0CC), 10)) << ColorAt(image, {5, 77}).name().toStdString();
  EXPECT_TRUE(Near(ColorAt(image, {5, 605}), Rgb(0xE9F1F8), 10)) << ColorAt(image, {5, 605}).name().toStdString();
  EXPECT_LT(ColorAt(image, {5, 200}).red(), ColorAt(image, {5, 400}).red());
  // Footer: solid #3168B3 from end to end.
  for (const QPoint point : {QPoint(1, 607), QPoint(500, 620), QPoint(972, 633)})
    EXPECT_TRUE(Near(ColorAt(image, point), Rgb(0x3168B3), 6)) << point.x() << "," << point.y();

  // "系统" is live: a white caption. "帮助" is disabled: its caption is drawn in grey.
  const QRect system(739, 5, 49, 21), help(790, 5, 31, 21);
  EXPECT_GE(CountNear(image, system, White, 30), 15);
  EXPECT_LT(CountGrey(image, system), 5);
  EXPECT_GE(CountGrey(image, help), 15);
}

// The feature icons are drawn in greys, 30 % transparent over the header: un-blending a pixel
// with the bare header of its row must leave a grey. In stages 1 and 2 a glow label lies over
// some of them, so they are looked at in stage 3.
TEST(FormsLook, FeatureIconsAreGreyed) {
  const auto form = Shown<TFM主窗口>();
  form->CSP3();
  const QImage image = GrabForm(form.get(), "look_main_stage3");
  for (const char* name : {"sImage3", "sImage4", "sImage5", "sImage6"}) {
    SCOPED_TRACE(name);
    const TControl* icon = harness::FindControl(form.get(), name);
    ASSERT_NE(icon, nullptr);
    int drawn = 0, grey = 0;
    for (int y = icon->Top(); y < icon->Top() + icon->Height(); ++y) {
      const QColor background = ColorAt(image, {5, y});  // bare header in stage 3
      for (int x = icon->Left(); x < icon->Left() + icon->Width(); ++x) {
        const QColor pixel = ColorAt(image, {x, y});
        if (std::abs(pixel.red() - background.red()) + std::abs(pixel.blue() - background.blue()) < 60) continue;
        ++drawn;
        const auto unblend = [](int APixel, int ABackground) { return (APixel - 0.3 * ABackground) / 0.7; };
        const double r = unblend(pixel.red(), background.red()), g = unblend(pixel.green(), background.green()),
                     b = unblend(pixel.blue(), background.blue());
        if (std::max({r, g, b}) - std::min({r, g, b}) <= 30) ++grey;
      }
    }
    EXPECT_GE(drawn, 150);
    EXPECT_GE(grey, drawn * 9 / 10);
  }
}

TEST(FormsLook, MainWindowStageTwoMovesTheCue) {
  const auto form = Shown<TFM主窗口>();
  form->CSP2();
  const QImage image = GrabForm(form.get(), "look_main_stage2");
  EXPECT_TRUE(LeftPenIsRed(image, 540, 20, 70, 2));  // BtnExecute covers the pen from x 542
  EXPECT_FALSE(LeftPenIsRed(image, 204, 20, 70));
  EXPECT_GE(CountBluerThanBackground(image, QRect(387, 2, 150, 75), 700), 300);
}

TEST(FormsLook, LoginCueIsClippedByItsBar) {
  const auto form = Shown<TFM登录>();
  const QImage image = GrabForm(form.get(), "look_login");

  // Red frame around BtnOK (the bar starts at y 178; the button covers the pen from x 62, y 184).
  EXPECT_TRUE(LeftPenIsRed(image, 60, 188, 203, 2));
  EXPECT_EQ(CountNear(image, QRect(66, 181, 40, 3), Red, 40), 120);

  // The glow is seen on the bar and nowhere above it, though the label reaches up to y 160.
  const auto countHalo = [&image](const QRect& ARect) {
    int count = 0;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
      for (int x = ARect.left(); x <= ARect.right(); ++x) {
        const QColor pixel = ColorAt(image, {x, y});
        if (pixel.blue() - pixel.red() > 100) ++count;
      }
    return count;
  };
  EXPECT_GE(countHalo(QRect(130, 178, 118, 34)), 100);
  EXPECT_EQ(countHalo(QRect(108, 160, 140, 18)), 0);

  // The account box is disabled: its text is drawn grey, not black.
  const QRect account(63 + 3, 57 + 19 + 3, 243 - 6, 21 - 6);
  int text = 0, darkest = 255;
  for (int y = account.top(); y <= account.bottom(); ++y)
    for (int x = account.left(); x <= account.right(); ++x) {
      const int luminance = Luminance(ColorAt(image, {x, y}));
      darkest = std::min(darkest, luminance);
      if (luminance < 200) ++text;
    }
  EXPECT_GE(text, 20);
  EXPECT_GT(darkest, 70);
  EXPECT_EQ(harness::Find<TRzEdit>(form.get(), "edPassword")->DisplayText(), "********");
}

TEST(FormsLook, NewTaskCueFollowsTheImport) {
  const auto form = Shown<TFM新建任务>();
  const QImage before = GrabForm(form.get(), "look_newtask_before");
  EXPECT_TRUE(LeftPenIsRed(before, 477, 12, 30));
  EXPECT_FALSE(LeftPenIsRed(before, 396, 392, 415));

  form->CSP2();
  const QImage after = GrabForm(form.get(), "look_newtask_after");
  EXPECT_TRUE(LeftPenIsRed(after, 396, 392, 415));
  EXPECT_FALSE(LeftPenIsRed(after, 477, 12, 30));
}

// Every label's text fits its width in the face that stands in for its font (the vendor's
// invented hotline, QQ numbers, slogan and copyright included); a glow label keeps 19 pixels
// left and 21 right of its text for the halo.
TEST(FormsLook, EveryCaptionFitsItsLabel) {
  const std::function<TForm*()> builders[] = {
      [] { return TForm::Create<TFM主窗口>(nullptr); },     [] { return TForm::Create<TFM登录>(nullptr); },
      [] { return TForm::Create<TFM新建任务>(nullptr); },   [] { return TForm::Create<TFM导入名单进度窗>(nullptr); },
      [] { return TForm::Create<TFM分班进度窗>(nullptr); }, [] { return TForm::Create<TFM导出结果进度窗>(nullptr); },
      [] { return TForm::Create<TFM结果Excel>(nullptr); },
  };
  int checked = 0;
  for (const auto& build : builders) {
    const std::unique_ptr<TForm> form(build());
    for (const TControl* control : harness::AllControls(form.get())) {
      const bool glow = dynamic_cast<const TsLabelFX*>(control) != nullptr;
      if (!glow && !dynamic_cast<const TRzLabel*>(control) && !dynamic_cast<const TLabel*>(control)) continue;
      const int room = control->Width() - (glow ? 19 + 21 : 0);
      const int advance =
          QFontMetrics(ToQFont(control->Font())).horizontalAdvance(QString::fromStdString(control->Caption()));
      EXPECT_LE(advance, room) << form->Name() << "." << control->Name() << ": " << control->Caption();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 26);  // every label of the seven windows was looked at
}

}  // namespace
