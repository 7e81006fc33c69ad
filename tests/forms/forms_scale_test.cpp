// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The scale a run chooses for its screen, and what the windows look like at the high-density
// scales, 1.25x to 2x, measured in device pixels: the one-pixel frames of framed buttons and text
// boxes, and the footer's last row.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Pixels.h"
#include "ScreenFit.h"
#include "Windows.h"
#include "主窗口.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

namespace {

using harness::Near;

// The client sizes of the demo's windows: the main window, the login, the new-task dialog, a
// progress dialog and the preview of the exported workbook.
const std::vector<QSize> kDemoWindows = {{974, 635}, {354, 212}, {686, 424}, {439, 125}, {1051, 726}};

// The largest quarter step that fits every window, never above the screen's own nor above 2.
TEST(FormsScale, ScaleIsTheLargestQuarterStepThatFitsEveryWindow) {
  struct Case {
    QSize Room;  // the screen's available area, device pixels
    qreal Screen;
    qreal Chosen;
  };
  const Case cases[] = {
      {{1920, 1080}, 1.5, 1.25},   // the preview needs 1089 rows at 1.5
      {{1920, 1080}, 2.0, 1.25},
      {{1920, 1008}, 1.5, 1.25},   // less a taskbar
      {{1920, 1080}, 1.1, 1.0},    // between steps: the one below
      {{1920, 1080}, 1.25, 1.25},
      {{2560, 1440}, 1.5, 1.5},
      {{2560, 1440}, 2.0, 1.75},
      {{2880, 1800}, 2.0, 2.0},
      {{3840, 2160}, 2.0, 2.0},
      {{3840, 2160}, 3.0, 2.0},    // the pictures go no higher than @2x
      {{1366, 768}, 1.0, 1.0},
      {{1600, 900}, 1.25, 1.0},    // nothing above 1 fits
      {{1366, 768}, 2.0, 1.0},
      {{1920, 1080}, 0.75, 0.75},  // a screen at or below 1 keeps its own
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleThatFits(c.Room, c.Screen, kDemoWindows), c.Chosen)
        << c.Room.width() << "x" << c.Room.height() << " at " << c.Screen;
  // Every window counts, not only the first: the main window alone fits at 1.5 on 1920x1080.
  EXPECT_EQ(ScaleThatFits({1920, 1080}, 1.5, {kDemoWindows.front()}), 1.5);
  // The frame is allowed for: a window exactly the height of the room does not fit.
  EXPECT_EQ(ScaleThatFits({2000, int(726 * 1.5)}, 1.5, {{1051, 726}}), 1.25);
}

// In a page the room is CSS pixels, which already carry the device's ratio: a phone at three
// device pixels to one gets the scale its CSS size allows, never a third. The toolkit's frame
// there (8 by 26 pixels) is scaled with the windows.
TEST(FormsScale, PageScaleIsTheLargestStepUpToOneThatFitsThePage) {
  struct Case {
    QSize Page;  // CSS pixels
    qreal Chosen;
  };
  const Case cases[] = {
      {{1920, 969}, 1.0},  {{1366, 657}, 0.75}, {{1280, 577}, 0.75}, {{1024, 640}, 0.75},
      {{768, 1024}, 0.5},  // the preview is 797 wide at 0.75
      {{844, 390}, 0.5},   // the preview with its frame, 376 rows, on the phone turned sideways
      {{390, 844}, 0.5},   // nothing fits upright: the smallest step, and the page pans
      {{800, 500}, 0.5},   {{1059, 752}, 1.0},  {{1059, 751}, 0.75},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageScaleThatFits(c.Page, kDemoWindows), c.Chosen) << c.Page.width() << "x" << c.Page.height();
}

struct FramedControl {
  std::function<TForm*()> Build;
  const char* Name;
};

// One side of a control's edge: a run of device pixels from just outside the edge inwards.
struct Edge {
  QPoint Outside;  // the last device pixel before the edge
  QPoint Step;     // one device pixel inwards
};

// The device pixels a control covers at a ratio: its logical edges rounded to the nearest pixel.
QRect DeviceRect(const QRect& ALogical, qreal ARatio) {
  const auto at = [ARatio](int AValue) { return int(std::lround(AValue * ARatio)); };
  return QRect(QPoint(at(ALogical.left()), at(ALogical.top())),
               QPoint(at(ALogical.right() + 1) - 1, at(ALogical.bottom() + 1) - 1));
}

// The four sides, each looked at through the middle of the control.
std::vector<Edge> EdgesOf(const QRect& ADevice) {
  const QPoint middle = ADevice.center();
  return {{{ADevice.left() - 1, middle.y()}, {1, 0}},
          {{ADevice.right() + 1, middle.y()}, {-1, 0}},
          {{middle.x(), ADevice.top() - 1}, {0, 1}},
          {{middle.x(), ADevice.bottom() + 1}, {0, -1}}};
}

// How many device pixels from the edge inwards have the frame's colour.
int LineWidth(const QImage& AImage, const Edge& AEdge, const QColor& AFrame) {
  int width = 0;
  for (QPoint at = AEdge.Outside + AEdge.Step; width < 8 && Near(AImage.pixelColor(at), AFrame, 6); at += AEdge.Step)
    ++width;
  return width;
}

// The frame of the definitions at 1x is one pixel on the control's edge; at a higher scale it is
// the scale factor wide, rounded to whole device pixels, still on the edge, and what lies just
// outside (the cue's red frame, the panel) keeps its colour: no seam blended of both.
TEST(FormsScale, OnePixelFramesAreTheScaleFactorWideOnTheEdge) {
  const FramedControl controls[] = {
      {[] { return TForm::Create<TFM登录>(nullptr); }, "BtnCancel"},    // 取消
      {[] { return TForm::Create<TFM登录>(nullptr); }, "BtnOK"},        // 登录, inside its cue frame
      {[] { return TForm::Create<TFM登录>(nullptr); }, "edUserCode"},   // a disabled text box
      {[] { return TForm::Create<TFM新建任务>(nullptr); }, "BtnImport"},  // 导入名单
      {[] { return TForm::Create<TFM结果Excel>(nullptr); }, "RzButton1"},  // 关闭
  };
  for (const FramedControl& framed : controls) {
    const std::unique_ptr<TForm> form(framed.Build());
    form->Show();
    const TControl* control = harness::FindControl(form.get(), framed.Name);
    ASSERT_NE(control, nullptr) << framed.Name;
    const QRect logical(control->Widget()->mapTo(form->Widget(), QPoint(0, 0)), control->Widget()->size());
    const QImage plain = harness::Grab(form->Widget(), 1.0);
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
      const QImage image = harness::Grab(form->Widget(), ratio);
      const int expected = int(std::lround(ratio));
      const std::vector<Edge> plainEdges = EdgesOf(logical), edges = EdgesOf(DeviceRect(logical, ratio));
      for (size_t side = 0; side < edges.size(); ++side) {
        const std::string where = std::string(framed.Name) + " at " + std::to_string(ratio) + ", side " +
                                  std::to_string(side) + " (left, right, top, bottom)";
        const QColor frame = plain.pixelColor(plainEdges[side].Outside + plainEdges[side].Step);
        const QColor outside = plain.pixelColor(plainEdges[side].Outside);
        ASSERT_EQ(LineWidth(plain, plainEdges[side], frame), 1) << where;
        EXPECT_EQ(LineWidth(image, edges[side], frame), expected) << where;
        EXPECT_TRUE(Near(image.pixelColor(edges[side].Outside), outside, 12))
            << where << ": outside " << image.pixelColor(edges[side].Outside).name().toStdString() << ", at 1x "
            << outside.name().toStdString();
      }
    }
  }
}

// The footer's "Vexlor Tech" ends above the window's last row at every scale: its baseline
// serifs are whole, not cut by the window's edge.
TEST(FormsScale, FooterTextEndsAboveTheLastRow) {
  const std::unique_ptr<TFM主窗口> form(TForm::Create<TFM主窗口>(nullptr));
  form->Show();
  const TControl* label = harness::FindControl(form.get(), "RzLabel12");
  ASSERT_NE(label, nullptr);
  const QRect logical(label->Widget()->mapTo(form->Widget(), QPoint(0, 0)), label->Widget()->size());
  const QColor footer(0x31, 0x68, 0xB3);
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    const QImage image = harness::Grab(form->Widget(), ratio);
    const QRect columns = DeviceRect(logical, ratio);
    const int last = image.height() - 1;
    int inked = 0, inkedAbove = 0;
    for (int x = columns.left(); x <= columns.right(); ++x) {
      if (!Near(image.pixelColor(x, last), footer, 6)) ++inked;
      if (!Near(image.pixelColor(x, last - int(std::lround(3 * ratio))), footer, 6)) ++inkedAbove;
    }
    EXPECT_EQ(inked, 0) << "glyph pixels in the last row at " << ratio;
    EXPECT_GT(inkedAbove, 20) << "the text is not where the test looks, at " << ratio;
  }
}

}  // namespace
