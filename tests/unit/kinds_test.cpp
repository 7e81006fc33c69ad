// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The widget kinds driven as a user drives them: real mouse and key events into real widgets on
// a small form, and the pixels they paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "Application.h"
#include "Image.h"
#include "MenuItem.h"
#include "Pictures.h"
#include "Pixels.h"
#include "PopupMenu.h"
#include "RzBitBtn.h"
#include "RzEdit.h"
#include "RzMenuToolbarButton.h"
#include "RzPanel.h"
#include "RzProgressBar.h"
#include "RzShapeButton.h"
#include "RzToolButton.h"
#include "sAlphaImageList.h"

namespace {

using harness::Near;

// The common base of the cases: a 360 x 240 client area on white, so that positions and background
// colours are the same whatever the platform's theme says.
struct TestForm : TForm {
  TestForm() : TForm(Application, "TestForm") {
    SetClientSize(360, 240);
    SetColor(0xFFFFFF);
  }
};

// Takes over the raw form, so it is freed when the test's pointer goes, and waits for the window
// system to expose it before any event or grab. The wait is an EXPECT because gtest's ASSERT
// macros return without a value, which a function with a result cannot do.
std::unique_ptr<TestForm> ShownForm(TestForm* AForm) {
  std::unique_ptr<TestForm> form(AForm);
  form->Show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  return form;
}

// Renders the widget with its children, not a copy of the screen. Pixels in the result are device
// pixels, so the tests that index it with widget coordinates count on a ratio of 1.
QImage GrabOf(const TControl* AControl) { return AControl->Widget()->grab().toImage(); }

// ---------------------------------------------------------------------------------------------

struct ProgressCase {
  // Total and Parts go in; Stored and Percent are what must be read back.
  int Total, Parts, Stored, Percent;
};

TEST(ProgressBar, StoresClampedPartsAndRoundsThePercent) {
  // Parts are held between 0 and the total: 60 of 50 is stored as 50, and -3 as 0. The percent
  // rounds to the nearest whole number with halves going up: 1 of 8 is 12.5 and gives 13, 2 of 3
  // gives 67. A total of 0 stores 0 and reads 0 percent, so it must not end in a division by zero.
  const ProgressCase cases[] = {
      {50, 0, 0, 0}, {50, 21, 21, 42}, {50, 50, 50, 100}, {50, 60, 50, 100}, {50, -3, 0, 0},
      {3, 1, 1, 33}, {3, 2, 2, 67},    {8, 1, 1, 13},     {0, 5, 0, 0},
  };
  auto form = ShownForm(new TestForm);
  for (const ProgressCase& c : cases) {
    auto* bar = new TRzProgressBar(form.get(), "Bar");
    // The total goes in before the parts, so that the clamping has this case's total to work
    // against.
    bar->SetTotalParts(c.Total);
    bar->SetPartsComplete(c.Parts);
    EXPECT_EQ(bar->PartsComplete(), c.Stored) << c.Parts << "/" << c.Total;
    EXPECT_EQ(bar->Percent(), c.Percent) << c.Parts << "/" << c.Total;
    delete bar;
  }
}

// ---------------------------------------------------------------------------------------------

struct ShapeCase {
  // Resource names of the pictures at rest and while held. The two may be the same, and then a
  // press changes nothing that can be seen.
  const char* Up;
  const char* Down;
  QPoint Transparent;  // (x, -1): the bottom row
};

TEST(ShapeButton, TransparentPixelsAreNeitherDrawnNorClickable) {
  const ShapeCase cases[] = {
      {"main_startbar_up.png", "main_startbar_down.png", {1, 1}},  // alpha: a rounded corner
      {"login_banner.png", "login_banner.png", {0, -1}},  // no alpha: the bottom-left colour
  };
  auto form = ShownForm(new TestForm);
  auto* panel = new TRzPanel(form.get(), "Panel");
  panel->SetBounds(0, 0, 360, 240);
  // The panel is grabbed rather than the button, so a transparent pixel shows up as lime and a
  // drawn one as anything else.
  panel->SetColor(0x00FF00);  // lime shows wherever the button draws nothing
  for (const ShapeCase& c : cases) {
    auto* button = new TRzShapeButton(panel, "Shape");
    // The bounds need not match the picture. The checks expect the face unscaled at the button's
    // top-left corner, so face pixel p lies at (20, 20) + p in the panel.
    button->SetBounds(20, 20, 340, 70);
    button->SetBitmaps({c.Up, "face"}, {c.Down, "face"});
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    const QSize face = PictureHolder(PictureHolder::Shared, c.Up).Size();
    // Stops here if the picture is missing, since the positions below are worked out from its
    // size.
    ASSERT_TRUE(face.isValid()) << c.Up;
    // A y of -1 becomes the last row of the face: for a face 60 pixels high it is 59. Other values
    // are taken as they are.
    const QPoint clear(c.Transparent.x(), c.Transparent.y() < 0 ? face.height() - 1 : c.Transparent.y());
    const QPoint middle(face.width() / 2, face.height() / 2);

    const QImage rest = GrabOf(panel);
    EXPECT_TRUE(Near(rest.pixelColor(QPoint(20, 20) + clear), QColor(0, 255, 0), 10)) << c.Up << ": not drawn";
    EXPECT_FALSE(Near(rest.pixelColor(QPoint(20, 20) + middle), QColor(0, 255, 0), 10)) << c.Up << ": face drawn";

    // The same two points that were checked in the grab are now clicked, so what is drawn and what
    // can be hit are held to the same shape.
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, clear);
    EXPECT_EQ(clicks, 0) << c.Up << ": a click on a transparent pixel";
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(clicks, 1) << c.Up << ": a click on the face";

    QTest::mousePress(button->Widget(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(button->Pressed());
    // Compared as a std::string because two char pointers would compare addresses, not text. The
    // banner uses one picture for both states, so only the start bar must look different while
    // held.
    if (std::string(c.Up) != c.Down) {
      EXPECT_NE(GrabOf(panel), rest) << c.Up << ": the pressed picture while held";
    }
    // Press and release over the face make one more click, hence 2, and the picture must return to
    // exactly what it was at rest.
    QTest::mouseRelease(button->Widget(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(GrabOf(panel), rest);
    delete button;
  }
}

// ---------------------------------------------------------------------------------------------

// How many opaque pixels of one part of a picture the grab shows unchanged at AOrigin.
int MatchingPixels(const QImage& AGrab, const QPoint& AOrigin, const QImage& APicture, int APart, int AParts,
                   int* AOpaque) {
  // The parts lie side by side with equal widths. In a picture 32 pixels wide with 2 parts, part 1
  // covers columns 16 to 31, and its column 16 is compared with the grab at AOrigin's own column.
  const int width = APicture.width() / AParts;
  int matching = 0;
  *AOpaque = 0;
  for (int y = 0; y < APicture.height(); ++y)
    for (int x = 0; x < width; ++x) {
      const QColor pixel = APicture.pixelColor(APart * width + x, y);
      // A pixel that is partly transparent is blended with the button's face in the grab, so it
      // cannot be compared with the picture and counts neither as opaque nor as matching.
      if (pixel.alpha() < 255) continue;
      ++*AOpaque;
      if (Near(AGrab.pixelColor(AOrigin + QPoint(x, y)), pixel, 6)) ++matching;
    }
  return matching;
}

// Shown names the picture expected on the button, which is the kind's own one when no glyph is
// set. Part is its half: 0 on the left, 1 on the right.
struct GlyphCase {
  const char* Glyph;  // empty: none set
  TBitBtnKind Kind;
  bool Enabled;
  const char* Shown;
  int Part;
};

TEST(BitBtn, ShowsTheLeftGlyphHalfWhenEnabledAndTheRightOneWhenDisabled) {
  const GlyphCase cases[] = {
      {"glyph_tick.png", bkCustom, true, "glyph_tick.png", 0},
      {"glyph_tick.png", bkCustom, false, "glyph_tick.png", 1},
      {"", bkCancel, true, "glyph_cancel.png", 0},
      {"", bkCancel, false, "glyph_cancel.png", 1},
      {"glyph_tick.png", bkCancel, true, "glyph_tick.png", 0},
  };
  auto form = ShownForm(new TestForm);
  for (const GlyphCase& c : cases) {
    auto* button = new TRzBitBtn(form.get(), "Button");
    button->SetBounds(10, 10, 94, 25);
    button->SetCaption("导入名单");
    // The glyph is set before the kind, so the last case also proves that choosing a kind
    // afterwards does not replace a glyph already given.
    if (*c.Glyph) button->SetGlyph({c.Glyph, "tick"}, 2);
    button->SetKind(c.Kind);
    button->SetMargin(0);
    button->SetSpacing(0);
    button->SetEnabled(c.Enabled);
    // Converted to a format with plain, unmultiplied alpha, so that the opaque pixels can be
    // picked out and their colours read directly.
    const QImage picture =
        PictureHolder(PictureHolder::Shared, c.Shown).At(1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull()) << c.Shown;
    const QImage grab = GrabOf(button);
    // Margin 0: the glyph sits at the left edge inside the frame, centred vertically.
    const QPoint origin(2, (25 - picture.height()) / 2);
    // The grab is scored against the expected half and, through 1 - c.Part, against the other one.
    // A picture 16 pixels high would be looked for from row (25 - 16) / 2 = 4.
    int opaque = 0, other = 0;
    const int shown = MatchingPixels(grab, origin, picture, c.Part, 2, &opaque);
    const int hidden = MatchingPixels(grab, origin, picture, 1 - c.Part, 2, &other);
    // With 200 opaque pixels, at least 180 must match, and the expected half must lead the other
    // by more than 20. Without the second check, two halves that look much alike would pass
    // whichever of them was drawn.
    EXPECT_GE(shown, opaque * 9 / 10) << c.Shown << " part " << c.Part;
    EXPECT_GT(shown - hidden, opaque / 10) << c.Shown << " part " << c.Part << " is told apart from the other";
    delete button;
  }
}

// ---------------------------------------------------------------------------------------------

TEST(BitBtn, SpaceClicksOnReleaseEnterAtOnceAndTheModalResultReachesTheForm) {
  auto form = ShownForm(new TestForm);
  auto* button = new TRzBitBtn(form.get(), "Button");
  button->SetBounds(10, 10, 80, 25);
  button->SetModalResult(mrOk);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->Widget()->setFocus();
  ASSERT_TRUE(button->Focused());

  // Space only holds the button down. The click and the modal result must both wait for the
  // release, so the form still has mrNone in between.
  QTest::keyPress(button->Widget(), Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->Pressed());
  EXPECT_EQ(form->ModalResult(), mrNone);
  QTest::keyRelease(button->Widget(), Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(form->ModalResult(), mrOk);

  // Return and the keypad's Enter are different keys in Qt, so both are tried. Each clicks once,
  // which takes the count from 1 to 3.
  QTest::keyClick(button->Widget(), Qt::Key_Return);
  QTest::keyClick(button->Widget(), Qt::Key_Enter);
  EXPECT_EQ(clicks, 3);

  button->SetEnabled(false);
  // Sent to the form, as a disabled button takes no keys itself: the form must not pass Return on
  // to it either.
  QTest::keyClick(form->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 3);
}

TEST(BitBtn, CancelKindIsPressedByEscape) {
  auto form = ShownForm(new TestForm);
  auto* cancel = new TRzBitBtn(form.get(), "BtnCancel");
  cancel->SetBounds(10, 10, 80, 25);
  // No modal result is set by hand here, so the mrCancel seen on the form at the end has to come
  // from the kind.
  cancel->SetKind(bkCancel);
  int clicks = 0;
  cancel->OnClick = [&](TObject*) { ++clicks; };
  // The key goes to the form and the button is given no focus, so it is the form that has to find
  // its cancel button.
  QTest::keyClick(form->Widget(), Qt::Key_Escape);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form->ModalResult(), mrCancel);
}

// ---------------------------------------------------------------------------------------------

TEST(ToolButton, ClicksWithoutTakingTheFocusAndTabPassesItBy) {
  auto form = ShownForm(new TestForm);
  auto* first = new TRzBitBtn(form.get(), "First");
  first->SetBounds(10, 10, 80, 25);
  first->SetTabOrder(0);
  auto* tool = new TRzToolButton(form.get(), "Tool");
  tool->SetBounds(100, 10, 60, 56);
  tool->SetCaption("新建任务");
  auto* second = new TRzBitBtn(form.get(), "Second");
  second->SetBounds(170, 10, 80, 25);
  second->SetTabOrder(1);
  int clicks = 0;
  tool->OnClick = [&](TObject*) { ++clicks; };

  first->Widget()->setFocus();
  ASSERT_TRUE(first->Focused());
  // The middle of the 60 x 56 button.
  QTest::mouseClick(tool->Widget(), Qt::LeftButton, {}, QPoint(30, 28));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(first->Focused()) << "the click left the focus where it was";

  // Tab goes to whatever holds the focus, as it would from a keyboard, so the step starts from the
  // first button only if the click above left the focus there.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(second->Focused()) << "Tab went past the tool button";
  EXPECT_FALSE(tool->Widget()->hasFocus());
}

TEST(ToolButton, ReleaseOutsideDoesNotClick) {
  auto form = ShownForm(new TestForm);
  auto* tool = new TRzToolButton(form.get(), "Tool");
  tool->SetBounds(100, 10, 60, 56);
  int clicks = 0;
  tool->OnClick = [&](TObject*) { ++clicks; };
  QTest::mousePress(tool->Widget(), Qt::LeftButton, {}, QPoint(30, 28));
  EXPECT_TRUE(tool->Pressed());
  // x = 200 is in the tool button's own coordinates, well past its width of 60. The release is
  // still delivered to the button, as it is to a widget that holds the mouse after a press, and
  // must end the press without a click.
  QTest::mouseRelease(tool->Widget(), Qt::LeftButton, {}, QPoint(200, 28));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(tool->Pressed());
}

// ---------------------------------------------------------------------------------------------

struct DisabledPictureCase {
  const char* What;
  bool Enabled;
  bool DisabledList;  // DisabledImages set
  // Index into the disabled list, where -1 stands for no entry.
  int DisabledIndex;
  int Shown;  // the list entry drawn
  bool Greyed;
};

// A disabled tool button draws its own disabled picture as given; only a button without one
// greys its normal picture.
TEST(ToolButton, DisabledDrawsItsOwnDisabledPictureAndGreysOnlyWithoutOne) {
  // The normal picture is entry 4 throughout. The first case shows that an enabled button ignores
  // its disabled entry, and the last that an index of 1 means nothing without a list, so entry 4
  // is drawn greyed.
  const DisabledPictureCase cases[] = {
      {"enabled", true, true, 1, 4, false},
      {"same entry for both (the export button)", false, true, 4, 4, false},
      {"a disabled entry of its own", false, true, 1, 1, false},
      {"a disabled list but no entry (the placement button)", false, true, -1, 4, true},
      {"no disabled list", false, false, 1, 4, true},
  };
  auto form = ShownForm(new TestForm);
  auto* icons = new TsAlphaImageList(form.get(), "Icons");
  icons->SetSize(40, 40);
  // The order of adding gives the indexes the cases use: the schedule is entry 1 and the
  // spreadsheet entry 4.
  for (const char* file : {"list_0_toggle.png", "list_1_schedule.png", "list_2_colorwheel.png", "list_3_folder.ico",
                           "list_4_spreadsheet.ico"})
    icons->Add(file, QString(file).endsWith(".ico") ? ifICO : ifPNG, file);
  // What the list draws for an entry on a flat face, greyed or not.
  const auto expected = [&](const QColor& AFace, int AIndex, bool AGreyed) {
    // The background is filled with the button's own face colour first, so that soft edges of the
    // icon blend to the same shades as on the button.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(AFace);
    QPainter painter(&image);
    icons->Draw(painter, QRect(0, 0, 40, 40), AIndex, AGreyed);
    return image;
  };
  const auto matching = [](const QImage& AGrab, const QImage& APicture) {
    // Counts equal pixels of the 40 x 40 glyph area, which starts in the grab at ((60 - 40) / 2,
    // (56 - 40) / 2) = (10, 8).
    int count = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) count += Near(AGrab.pixelColor(10 + x, 8 + y), APicture.pixelColor(x, y), 6);
    return count;
  };
  for (const DisabledPictureCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto* tool = new TRzToolButton(form.get(), "Tool");
    tool->SetBounds(100, 10, 60, 56);  // no caption: the 40 x 40 glyph centred at 10, 8
    tool->SetShowCaption(false);
    tool->SetImages(icons);
    tool->SetImageIndex(4);
    if (c.DisabledList) tool->SetDisabledImages(icons);
    tool->SetDisabledIndex(c.DisabledIndex);
    tool->SetEnabled(c.Enabled);
    const QImage grab = GrabOf(tool).convertToFormat(QImage::Format_ARGB32);
    // Pixel (2, 2) lies outside the glyph, which starts at (10, 8), so it gives the bare face.
    const QColor face = grab.pixelColor(2, 2);
    // Of 1600 pixels at least 1520 must match the expected look, and fewer than 1280 the opposite
    // one. The second bound is that high because bare face around the icon matches both ways.
    EXPECT_GE(matching(grab, expected(face, c.Shown, c.Greyed)), 40 * 40 * 95 / 100);
    EXPECT_LT(matching(grab, expected(face, c.Shown, !c.Greyed)), 40 * 40 * 80 / 100)
        << "greyed and ungreyed are told apart";
    delete tool;
  }
}

// ---------------------------------------------------------------------------------------------

// A stretched picture drops or repeats whole rows, as the original stretches: the 1-px rules
// of the new-task screenshot (686 x 425 drawn into 686 x 424) stay single rows of their own
// colour over white, at 1x and (from the 2x picture) at 2x, with no half-tone rows.
TEST(Image, StretchedScreenshotKeepsItsOnePixelRulesSharp) {
  const QColor white(Qt::white), rule(0xE0, 0xE5, 0xEB);
  auto form = ShownForm(new TestForm);
  // Larger than the usual form, so that the whole picture area fits in the client area.
  form->SetClientSize(700, 440);
  auto* image = new TImage(form.get(), "Image1");
  image->SetBounds(0, 0, 686, 424);
  image->SetStretch(true);
  image->SetPicture({"newtask_before_import.png", "screenshot"});
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage grab = harness::Grab(form->Widget(), ratio);
    // Column 400 runs through white cells ruled every 20 rows from row 102 to 182.
    const int x = qRound(400 * ratio);
    // run is the length of the rule being crossed, and rules counts those already left behind.
    int rules = 0, run = 0;
    // The scan begins above the first rule and ends below the last, so each rule is followed by
    // white and gets counted. At 2x it covers device rows 190 to 389.
    for (int y = qRound(95 * ratio); y < qRound(195 * ratio); ++y) {
      const QColor c = grab.pixelColor(x, y);
      const bool isRule = harness::Near(c, rule, 3);
      ASSERT_TRUE(isRule || harness::Near(c, white, 3)) << "half-tone row " << y << ": " << c.name().toStdString();
      if (isRule) {
        ++run;
        // A rule may be one device row thick at 1x and two at 2x.
        EXPECT_LE(run, ratio) << "a rule spread over more rows at row " << y;
      } else {
        // Adds 1 on the first white row after a rule and 0 on the white rows that follow.
        rules += run > 0;
        run = 0;
      }
    }
    // Rows 102 to 182 in steps of 20 make five rules. Going from 425 rows to 424 drops a row,
    // which may be one of them, so four are enough.
    EXPECT_GE(rules, 4);
  }
}

// Drawn by bands: opaque PNG pictures at their own ratio. A scaled draw, a transparent picture or
// an icon file is left to the whole decode.
TEST(Image, OnlyOpaqueScreensAtTheirOwnRatioAreDrawnByBands) {
  const struct {
    const char* Resource;
    qreal Ratio;
    bool Banded;
  } cases[] = {
      {"preview_workbook.png", 1.0, true}, {"preview_workbook.png", 2.0, true}, {"preview_workbook.png", 1.5, false},
      {"login_banner.png", 2.0, true},     {"glyph_gear.png", 1.0, false},      {"list_0_toggle.png", 1.0, false},
      {"list_3_folder.ico", 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Resource) + " at " + std::to_string(c.Ratio));
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(c.Ratio);
    QPainter painter(&target);
    // Only the answer is checked here, not what was painted; the test below compares the pixels.
    EXPECT_EQ(PictureHolder(PictureHolder::Own, c.Resource).DrawRows(painter, c.Ratio), c.Banded);
  }
}

// An unstretched screen is drawn a band of rows at a time from its bytes: whole, or only the
// part a repaint asks for, it is the picture pixel for pixel, at 1x and from the 2x picture.
TEST(Image, ScreenDrawnByRowBandsIsThePictureAndOnlyWhereAsked) {
  auto form = ShownForm(new TestForm);
  form->SetClientSize(700, 440);
  auto* image = new TImage(form.get(), "Image1");
  // As high as the picture, 425 rows and not the 424 of the stretched test, so nothing is scaled.
  image->SetBounds(0, 0, 686, 425);
  image->SetPicture({"newtask_before_import.png", "screenshot"});
  const QRect asked(100, 301, 200, 45);  // rows from the middle of one band into the next
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    // The reference is read straight from the resources, past the image control and its drawing.
    const QImage picture(ratio == 1.0 ? ":/pictures/newtask_before_import.png"
                                      : ":/pictures/newtask_before_import@2x.png");
    const QImage expected = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(harness::Grab(image->Widget(), ratio), expected);

    QImage part(expected.size(), QImage::Format_ARGB32_Premultiplied);
    part.setDevicePixelRatio(ratio);
    // Magenta marks what the repaint leaves alone, so drawing outside the asked part is caught as
    // well as wrong pixels inside it.
    part.fill(Qt::magenta);
    // The offset equals the region's corner, because render() puts the region's top-left there.
    // The part therefore lands at its own place in the picture.
    image->Widget()->render(&part, asked.topLeft(), QRegion(asked));
    // The asked part in device pixels: at 2x it starts at (200, 602) and measures 400 x 90.
    const QRect device(asked.topLeft() * ratio, asked.size() * ratio);
    int wrong = 0;
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        wrong += part.pixel(x, y) != (device.contains(x, y) ? expected.pixel(x, y) : QColor(Qt::magenta).rgb());
    EXPECT_EQ(wrong, 0);
  }
}

// ---------------------------------------------------------------------------------------------

TEST(MenuToolbarButton, PressDropsTheMenuDownUnderTheButton) {
  auto form = ShownForm(new TestForm);
  auto* menu = new TPopupMenu(form.get(), "PopupMenu2");
  menu->Add("mi修改密码", "修改密码")->SetEnabled(false);
  auto* button = new TRzMenuToolbarButton(form.get(), "btnSYS");
  button->SetBounds(40, 5, 49, 21);
  button->SetCaption("系统");
  button->SetShowArrow(false);
  button->SetDropDownMenu(menu);

  bool shown = false;
  QPoint where;
  // The menu may run its own loop: look at it and close it from a timer.
  QTimer::singleShot(0, [&] {
    shown = menu->Menu()->isVisible();
    where = menu->Menu()->geometry().topLeft();
    menu->Menu()->close();
  });
  QTest::mousePress(button->Widget(), Qt::LeftButton, {}, QPoint(20, 10));
  // Both conditions are needed: a menu that was not opened at all is hidden too.
  QTRY_VERIFY_WITH_TIMEOUT(!menu->Menu()->isVisible() && shown, 3000);
  // The menu's corner must meet the button's bottom-left corner, 21 pixels below its top, in
  // screen coordinates.
  EXPECT_EQ(where, button->Widget()->mapToGlobal(QPoint(0, button->Height())));
  QTest::mouseRelease(button->Widget(), Qt::LeftButton, {}, QPoint(20, 10));

  button->SetEnabled(false);
  QTest::mousePress(button->Widget(), Qt::LeftButton, {}, QPoint(20, 10));
  // Lets the event loop run for a moment, so that a menu opened late would be seen too.
  QTest::qWait(20);
  EXPECT_FALSE(menu->Menu()->isVisible()) << "a disabled button drops nothing";
}

// ---------------------------------------------------------------------------------------------

struct EditCase {
  // The character shown in place of each one typed, or 0 to show the text as it is.
  char32_t PasswordChar;
  bool Enabled;
  const char* Typed;
  const char* Text;
  const char* Shown;
};

TEST(Edit, MasksEveryCharacterAndTakesNoTypingWhenDisabled) {
  const EditCase cases[] = {
      {U'*', false, "9", "20140101", "********"},
      {U'*', true, "9", "201401019", "*********"},
      {0, true, "9", "201401019", "201401019"},
      {0, false, "9", "20140101", "20140101"},
  };
  auto form = ShownForm(new TestForm);
  for (const EditCase& c : cases) {
    auto* edit = new TRzMaskEdit(form.get(), "edPassword");
    edit->SetBounds(10, 10, 243, 21);
    edit->SetFrameVisible(true);
    edit->SetFrameColor(15786704);
    edit->SetPasswordChar(c.PasswordChar);
    edit->SetText("20140101");
    // The text is set by code before the edit is disabled, and the cases expect it to stay.
    // Masking does not depend on this state: both starred cases show one star per character, 8 or
    // 9.
    edit->SetEnabled(c.Enabled);
    edit->Widget()->setFocus();
    // Puts the caret behind the text, so that the typed 9 is appended and gives 201401019 wherever
    // the caret stood before.
    QTest::keyClick(edit->Widget(), Qt::Key_End);
    QTest::keyClicks(edit->Widget(), c.Typed);
    EXPECT_EQ(edit->Text(), c.Text);
    EXPECT_EQ(edit->DisplayText(), c.Shown);
    delete edit;
  }
}

}  // namespace
