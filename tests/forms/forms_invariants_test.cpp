// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// What every window must hold at every step of the demo, whatever its definition's numbers: each
// control inside its parent, no overlap but the intended ones, captions that fit their controls,
// and the cue (red frame and glowing label) on the live control. The intended overlaps: pictures,
// shapes and labels lie under buttons and text lies on pictures; a cue frame lies around its
// button; a glowing label's halo reaches past its text, and its parent clips it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DrivenClock.h"
#include "FontMap.h"
#include "Image.h"
#include "Label.h"
#include "MenuItem.h"
#include "PopupMenu.h"
#include "RzLabel.h"
#include "RzMenuToolbarButton.h"
#include "RzProgressBar.h"
#include "Shape.h"
#include "TextLayout.h"
#include "Windows.h"
#include "sImage.h"
#include "sLabelFX.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"
#include "新建任务.h"
#include "登录.h"
#include "结果Excel.h"

namespace {

// The farthest a cue may stand from the control it points at, and a cue frame's widest margin
// around its control: further off, the cue no longer reads as marking that control.
constexpr int CueReach = 24;
constexpr int FrameMargin = 10;

// Where the definition itself lets text meet: the footer's two lines of small print touch over
// two rows of pixels, and the last row of the copyright falls on the footer's edge; the third
// stage's cue, on top, covers the start of the hotline and service lines (even in the original
// face its text is longer than the room left of them). Kept as defined; any other label that
// does so is a fault.
const std::set<std::string> TextPastItsParent = {"lbCopyRight"};
const std::set<std::pair<std::string, std::string>> TextMeeting = {
    {"lbTenet", "lbCopyRight"}, {"RzLabel4", "指示3"}, {"RzLabel2", "指示3"}};

// A window at one step of the demo: built, then brought into the display state of that step.
struct Step {
  std::string name;
  std::function<TForm*()> create;
  std::function<void(TForm*)> enter = [](TForm*) {};
};

template <class T>
std::function<TForm*()> Builder() {
  return [] { return TForm::Create<T>(nullptr); };
}

template <class T>
std::function<void(TForm*)> State(void (T::*AMethod)()) {
  return [AMethod](TForm* AForm) { (static_cast<T*>(AForm)->*AMethod)(); };
}

// Every state is entered after every other one too: each must set its whole display, whatever
// the step before left.
std::vector<Step> Steps() {
  std::vector<Step> steps = {
      {"login", Builder<TFM登录>()},
      {"new task as built", Builder<TFM新建任务>()},
      {"import progress", Builder<TFM导入名单进度窗>()},
      {"placement progress", Builder<TFM分班进度窗>()},
      {"export progress", Builder<TFM导出结果进度窗>()},
      {"workbook preview", Builder<TFM结果Excel>()},
  };
  const auto addStates = [&steps](const std::string& AWindow, const std::function<TForm*()>& ACreate,
                                  const std::vector<std::function<void(TForm*)>>& AStates) {
    for (std::size_t before = 0; before < AStates.size(); ++before)
      for (std::size_t after = 0; after < AStates.size(); ++after)
        steps.push_back({AWindow + " CSP" + std::to_string(after + 1) + " after CSP" + std::to_string(before + 1),
                         ACreate, [AStates, before, after](TForm* AForm) {
                           AStates[before](AForm);
                           AStates[after](AForm);
                         }});
  };
  addStates("main window", Builder<TFM主窗口>(),
            {State(&TFM主窗口::CSP1), State(&TFM主窗口::CSP2), State(&TFM主窗口::CSP3)});
  addStates("new task", Builder<TFM新建任务>(), {State(&TFM新建任务::CSP1), State(&TFM新建任务::CSP2)});
  return steps;
}

bool Showing(const TControl* AControl) { return AControl->Widget()->isVisibleTo(AControl->Form()->Widget()); }
bool IsText(const TControl* AControl) {
  return dynamic_cast<const TLabel*>(AControl) || dynamic_cast<const TRzLabel*>(AControl);
}
bool IsPicture(const TControl* AControl) {
  return dynamic_cast<const TImage*>(AControl) || dynamic_cast<const TsImage*>(AControl);
}
bool IsGlow(const TControl* AControl) { return dynamic_cast<const TsLabelFX*>(AControl); }
bool IsCueFrame(const TControl* AControl) {
  const auto* shape = dynamic_cast<const TShape*>(AControl);
  return shape && shape->PenColor() == clRed;
}
bool IsLive(const TControl* AControl) { return AControl->Layer() == TControlLayer::Button; }

QRect Rect(const TControl* AControl) { return AControl->Widget()->geometry(); }
QRect InForm(const TControl* AControl, const QRect& ALocal) {
  return ALocal.translated(AControl->Widget()->mapTo(AControl->Form()->Widget(), QPoint(0, 0)));
}

// Where a label's text is inked, in the label: the caption measured with the label's font,
// from the baseline the labels paint at.
QRectF TextInk(const TControl* ALabel) {
  const QFontMetricsF metrics(ToQFont(ALabel->Font()));
  const QPointF baseline = TopAlignedBaseline(ALabel->Font(), QPointF(0, 0), 1.0);
  return metrics.tightBoundingRect(QString::fromStdString(ALabel->Caption())).translated(baseline);
}

// The pixels a control paints alone, with no background, that pass AInked; in its parent.
QRegion PaintedPixels(const TControl* AControl, const std::function<bool(QRgb)>& AInked) {
  QWidget* widget = AControl->Widget();
  QImage image(widget->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  QRegion inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      int end = x;
      while (end < image.width() && AInked(image.pixel(end, y))) ++end;
      if (end > x) inked += QRect(x, y, end - x, 1);
      x = end;
    }
  return inked.translated(Rect(AControl).topLeft());
}

// A glowing label's white text; the halo around it is blue.
QRegion GlowText(const TControl* AGlow) {
  return PaintedPixels(AGlow, [](QRgb APixel) { return APixel == 0xFFFFFFFFu; });
}

// What of a control can be seen, in its parent: a label's ink (at least half covered pixels,
// not the faint edge of its anti-aliasing), a glowing label's white text, otherwise the whole
// control.
QRegion Painted(const TControl* AControl) {
  if (IsText(AControl)) return PaintedPixels(AControl, [](QRgb APixel) { return qAlpha(APixel) >= 128; });
  if (IsGlow(AControl)) return GlowText(AControl);
  return Rect(AControl);
}

std::string Where(const QRect& ARect) {
  return std::to_string(ARect.x()) + "," + std::to_string(ARect.y()) + " " + std::to_string(ARect.width()) + "x" +
         std::to_string(ARect.height());
}

void CheckInsideParents(const TForm* AForm) {
  for (const TControl* control : harness::AllControls(AForm)) {
    if (!Showing(control) || TextPastItsParent.count(control->Name())) continue;
    const QRect parent(QPoint(0, 0), control->Widget()->parentWidget()->size());
    // A cue frame may lose part of its pen to its parent's edge, never a whole side.
    const int clipped = IsCueFrame(control) ? static_cast<const TShape*>(control)->PenWidth() - 1 : 0;
    const QRect painted = Painted(control).boundingRect();
    EXPECT_TRUE(!painted.isEmpty() && parent.adjusted(-clipped, -clipped, clipped, clipped).contains(painted))
        << control->Name() << " shows at " << Where(painted) << ", outside its parent " << Where(parent);
  }
}

void CheckOverlaps(const TForm* AForm) {
  const std::vector<TControl*> controls = harness::AllControls(AForm);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const TControl* a = controls[i];
      const TControl* b = controls[j];
      if (a->Parent() != b->Parent() || !Showing(a) || !Showing(b)) continue;
      const std::string pair = a->Name() + " and " + b->Name();
      const QRegion pa = Painted(a), pb = Painted(b);
      // Two controls that take input over each other: a click reaches one of them only.
      if (a->Layer() != TControlLayer::Decoration && b->Layer() != TControlLayer::Decoration) {
        EXPECT_FALSE(pa.intersects(pb)) << pair << " take input over each other";
      }
      // Text over text, or under a button, cannot be read.
      const bool touchingAsDefined =
          TextMeeting.count({a->Name(), b->Name()}) > 0 || TextMeeting.count({b->Name(), a->Name()}) > 0;
      if ((IsText(a) || IsGlow(a)) && (IsText(b) || IsGlow(b) || IsLive(b)) && !touchingAsDefined) {
        EXPECT_FALSE(pa.intersects(pb)) << pair << ": text over text or under a button";
      }
      if ((IsText(b) || IsGlow(b)) && IsLive(a)) {
        EXPECT_FALSE(pa.intersects(pb)) << pair << ": text under a button";
      }
      // Two pictures at once: one hides the other.
      if (IsPicture(a) && IsPicture(b)) {
        EXPECT_FALSE(pa.intersects(pb)) << pair << ": pictures over each other";
      }
      // A cue frame goes around a button, never across it.
      for (const auto& [frame, other] : {std::pair{a, b}, std::pair{b, a}})
        if (IsCueFrame(frame) && IsLive(other) && Rect(frame).intersects(Rect(other))) {
          EXPECT_TRUE(Rect(frame).contains(Rect(other))) << frame->Name() << " crosses " << other->Name();
        }
    }
  }
}

void CheckCaptionsFit(const TForm* AForm) {
  for (const TControl* control : harness::AllControls(AForm)) {
    if (!Showing(control) || control->Caption().empty()) continue;
    const QString caption = QString::fromStdString(control->Caption());
    const QFontMetricsF metrics(ToQFont(control->Font()));
    const QRect box(QPoint(0, 0), Rect(control).size());
    if (IsText(control)) {
      // Labels paint from their top-left corner and clip at their edges.
      const QRectF ink = TextInk(control);
      EXPECT_TRUE(ink.right() <= box.width() + 1 && ink.bottom() <= box.height() + 1)
          << control->Name() << ": '" << control->Caption() << "' inks " << ink.right() << "x" << ink.bottom()
          << " in a label " << box.width() << "x" << box.height();
    } else if (IsGlow(control)) {
      // Clipped text shows less white than the caption needs, or runs into the label's edge.
      const QRect text = GlowText(control).boundingRect().translated(-Rect(control).topLeft());
      EXPECT_GE(text.width(), metrics.tightBoundingRect(caption).width() - 3) << control->Name() << " is cut off";
      EXPECT_TRUE(box.adjusted(1, 1, -1, -1).contains(text)) << control->Name() << " reaches its edge";
    } else {
      // Buttons centre their caption inside a frame a pixel or two wide.
      EXPECT_LE(metrics.horizontalAdvance(caption), box.width() - 4)
          << control->Name() << ": '" << control->Caption() << "' is wider than the button";
      EXPECT_LE(metrics.height(), box.height()) << control->Name() << ": '" << control->Caption() << "' too tall";
    }
  }
}

// At most one glowing label and one red frame show; the label points at a live control with its
// arrow, close by and level with it; the frame lies close around that same control.
void CheckCue(const TForm* AForm) {
  std::vector<const TControl*> glows, frames;
  bool hasCue = false;
  for (const TControl* control : harness::AllControls(AForm)) {
    hasCue = hasCue || IsGlow(control);
    if (IsGlow(control) && Showing(control)) glows.push_back(control);
    if (IsCueFrame(control) && Showing(control)) frames.push_back(control);
  }
  if (!hasCue) {
    EXPECT_TRUE(frames.empty()) << "a cue frame with no cue label";
    return;
  }
  ASSERT_EQ(glows.size(), 1u) << "cue labels showing";
  const TControl* glow = glows.front();
  const TControl* live = glow->FocusControl();
  ASSERT_NE(live, nullptr) << glow->Name() << " points at nothing";
  EXPECT_TRUE(IsLive(live) && Showing(live) && live->EffectivelyEnabled())
      << glow->Name() << " points at " << live->Name() << ", which cannot be pressed";
  const QRect target = InForm(live, QRect(QPoint(0, 0), Rect(live).size()));
  const QRect text = InForm(glow, GlowText(glow).boundingRect().translated(-Rect(glow).topLeft()));
  const std::string cue =
      glow->Name() + " '" + glow->Caption() + "' at " + Where(text) + " for " + live->Name() + " at " + Where(target);
  const bool pointsLeft = glow->Caption().rfind("<-", 0) == 0;
  const bool pointsRight = glow->Caption().size() >= 2 && glow->Caption().substr(glow->Caption().size() - 2) == "->";
  ASSERT_TRUE(pointsLeft != pointsRight) << cue << ": an arrow at one end";
  const int gap = pointsLeft ? text.left() - target.right() - 1 : target.left() - text.right() - 1;
  EXPECT_TRUE(gap >= 0 && gap <= CueReach) << cue << ": " << gap << " pixels off, on the arrow's side";
  const int level = text.center().y();
  EXPECT_TRUE(level >= target.top() && level <= target.bottom()) << cue << ": not level with it";
  ASSERT_LE(frames.size(), 1u) << "cue frames showing";
  if (frames.empty()) return;
  const QRect frame = InForm(frames.front(), QRect(QPoint(0, 0), Rect(frames.front()).size()));
  EXPECT_TRUE(frame.contains(target) &&
              target.adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin).contains(frame))
      << frames.front()->Name() << " at " << Where(frame) << " is not close around " << live->Name() << " at "
      << Where(target);
}

TEST(FormsInvariants, EveryStepOfEveryWindowHoldsTogether) {
  for (const Step& step : Steps()) {
    SCOPED_TRACE(step.name);
    const std::unique_ptr<TForm> form(step.create());
    form->Show();  // first: the main window's OnShow brings it to its first stage
    step.enter(form.get());
    CheckInsideParents(form.get());
    CheckOverlaps(form.get());
    CheckCaptionsFit(form.get());
    CheckCue(form.get());
  }
}

// The system menu is a look-alike: nothing in it can be chosen.
TEST(FormsInvariants, SystemMenuOffersNothingToChoose) {
  const std::unique_ptr<TForm> form(TForm::Create<TFM主窗口>(nullptr));
  auto* menu = harness::Find<TRzMenuToolbarButton>(form.get(), "btnSYS")->DropDownMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->Items().empty());
  for (const TMenuItem* item : menu->Items()) {
    EXPECT_FALSE(item->Enabled()) << item->Name();
    EXPECT_FALSE(item->OnClick) << item->Name();
  }
}

// A progress dialog's bar starts moving when the dialog shows, not when it is built.
TEST(FormsInvariants, ProgressDialogsStartTheirBarWhenShown) {
  for (const auto& create : {Builder<TFM导入名单进度窗>(), Builder<TFM分班进度窗>(), Builder<TFM导出结果进度窗>()}) {
    const std::unique_ptr<TForm> form(create());
    SCOPED_TRACE(form->Name());
    auto* bar = harness::Find<TRzProgressBar>(form.get(), "RzProgressBar1");
    ASSERT_NE(bar, nullptr);
    harness::TheClock().Advance(std::chrono::seconds(1));
    EXPECT_EQ(bar->PartsComplete(), 0) << "moved before it was shown";
    form->Show();
    harness::TheClock().Advance(std::chrono::milliseconds(10));
    EXPECT_EQ(bar->PartsComplete(), 1);
  }
}

}  // namespace
