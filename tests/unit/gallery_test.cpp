// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Every widget kind in each of its looks on one form, kept as gallery@1x.png and gallery@2x.png
// under the build folder for a look by eye; the pixels that show the usual faults are checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "Application.h"
#include "Colors.h"
#include "Pixels.h"
#include "RzBitBtn.h"
#include "RzButton.h"
#include "RzEdit.h"
#include "RzLabel.h"
#include "RzMenuToolbarButton.h"
#include "RzPanel.h"
#include "RzProgressBar.h"
#include "RzShapeButton.h"
#include "RzToolButton.h"
#include "Windows.h"
#include "sAlphaImageList.h"
#include "sImage.h"
#include "sLabelFX.h"

namespace {

using harness::Grab;
using harness::Near;

// Builds one form holding the widgets in fixed rows, grabs it as an image at each pixel ratio and
// judges the looks by the colours at known places. The builders put each control into its state
// once, so the tests only read pixels. Coordinates in the tests are logical and relative to a
// control; the helpers turn them into device pixels of the whole-form image. The form is shared by
// the tests at both ratios, so a test that changes it has to put it back.
constexpr TColor HeadTop = 10710832, HeadBottom = 13410400, BodyBottom = 16314857;
// A TColor keeps red in its lowest byte: HeadTop, 10710832, is 0xA36F30, which is red 48, green
// 111, blue 163.
constexpr TColor LoginFace = 16512234, PaleFrame = 15786704, DarkFrame = 11434037;

TFont FontOf(const char* AName, int AHeight, TColor AColor = clWindowText, TFontStyles AStyle = 0) {
  return TFont{AName, AHeight, AColor, AStyle};
}

// Delivers the enter event straight to the widget, so the hot look does not depend on where the
// real pointer is. No leave event follows, which is why the look lasts until the grab.
void MakeHot(TControl* AControl) {
  const QPointF centre(AControl->Width() / 2.0, AControl->Height() / 2.0);
  QEnterEvent enter(centre, centre, AControl->Widget()->mapToGlobal(centre));
  QApplication::sendEvent(AControl->Widget(), &enter);
}

// Presses without a release, so the control is still down when the image is taken. Call it while
// the control is enabled.
void HoldDown(TControl* AControl, QPoint APoint = {}) {
  // A default QPoint is (0, 0), which counts as null and means the centre; the top left pixel
  // itself can therefore not be asked for.
  if (APoint.isNull()) APoint = QPoint(AControl->Width() / 2, AControl->Height() / 2);
  QTest::mousePress(AControl->Widget(), Qt::LeftButton, {}, APoint);
}

// Stacks the panels without gaps: head from 0 to 77, body to 227, login to 377, with the progress
// bars from 390 below them. Controls that a test looks at by name have a field; the others are
// there for the kept picture and the check that nothing is cut off.
struct Gallery : TForm {
  TRzPanel *head, *body, *login, *left, *right;
  TsLabelFX *glowDark, *glowLight;
  TRzProgressBar *bar0, *bar42, *bar100;
  TsAlphaImageList* icons;
  TButtonControl* focused = nullptr;  // takes the focus once the form is shown

  Gallery() : TForm(Application, "Gallery") {
    SetClientSize(1004, 520);
    SetColor(clBtnFace);
    icons = new TsAlphaImageList(this, "sAlphaImageList1");
    icons->SetSize(40, 40);
    // The order here is the image index used by the tool buttons and images, so inserting a file
    // shifts the later ones. Index 4, the spreadsheet, is the one whose green the tool button test
    // counts.
    const char* files[] = {"list_0_toggle.png", "list_1_schedule.png",    "list_2_colorwheel.png",
                           "list_3_folder.ico", "list_4_spreadsheet.ico", "list_5_group.ico",
                           "list_6_plus.ico",   "list_7_badge.ico"};
    for (const char* file : files) icons->Add(file, QString(file).endsWith(".ico") ? ifICO : ifPNG, file);
    // The head takes its pictures from the list, so the list is filled first.
    BuildHead();
    BuildBody();
    BuildLogin();
    BuildBars();
  }

  void BuildHead() {
    head = new TRzPanel(this, "plHead");
    head->SetBounds(0, 0, 1004, 77);
    head->SetGradient(HeadTop, HeadBottom);
    auto* topic = new TRzLabel(head, "lbCHTopic");
    topic->SetBounds(12, 16, 177, 42);
    topic->SetCaption("朗岳分班示范");
    topic->SetFont(FontOf("微软雅黑", 29, 16645106, fsBold));
    topic->SetTransparent(true);
    topic->SetTextStyle(tsShadow);
    topic->SetShadowColor(clBlack);
    topic->SetShadowDepth(3);
    auto* english = new TRzLabel(head, "lbENTopic");
    english->SetBounds(10, 55, 185, 22);
    english->SetCaption("LangyueFB2014DEMO");
    english->SetFont(FontOf("微软雅黑", 16, clBlack, fsBold));
    english->SetTransparent(true);
    // Normal, hot, pressed; disabled without a disabled picture of its own (greyed) and with
    // one (the same entry, drawn as it is).
    const char* captions[] = {"新建任务", "一键分班", "导出结果", "导出结果", "导出结果"};
    const int entries[] = {6, 2, 4, 4, 4};
    // One button for each look, 60 wide at a step of 64, so the last spans 456 to 516. The tool
    // button test finds them by position among the head's controls, so the creation order is part
    // of the test.
    for (int i = 0; i < 5; ++i) {
      auto* tool = new TRzToolButton(head, "Tool");
      tool->SetBounds(200 + 64 * i, 18, 60, 56);
      tool->SetCaption(captions[i]);
      tool->SetFont(FontOf("宋体", 13, 16577775, fsBold));
      tool->SetColor(11757617);
      tool->SetImages(icons);
      // Both lists are the same object; what separates the two disabled buttons is that only the
      // last gets a disabled index.
      tool->SetDisabledImages(icons);
      tool->SetImageIndex(entries[i]);
      tool->SetGradientFace(true);
      tool->SetSelectionColors(clBlack, clBlack);
      if (i == 1) MakeHot(tool);
      if (i == 2) HoldDown(tool);
      if (i == 4) tool->SetDisabledIndex(4);
      if (i >= 3) tool->SetEnabled(false);
    }
    // The same picture twice: plain at x 534, then greyed and blended at 584.
    for (int i = 0; i < 2; ++i) {
      auto* image = new TsImage(head, "sImage");
      image->SetBounds(534 + 50 * i, 18, 40, 40);
      image->SetImages(icons);
      image->SetImageIndex(1);
      image->SetGrayed(i == 1);
      image->SetBlend(i == 1 ? 30 : 0);
    }
    glowDark = new TsLabelFX(head, "指示1");
    glowDark->SetBounds(624, 2, 174, 82);
    glowDark->SetCaption("<-点这儿");
    glowDark->SetFont(FontOf("微软雅黑", 32, clWindowText, fsBold));
    glowDark->SetShadowColor(clBlue);
    glowDark->SetShadowBlurCount(20);
    const char* menus[] = {"系统", "系统", "帮助"};
    // The looks are normal with a glyph, hot with a glyph, and disabled with text only.
    for (int i = 0; i < 3; ++i) {
      auto* button = new TRzMenuToolbarButton(head, "Menu");
      button->SetBounds(804 + 52 * i, 5, 49, 21);
      button->SetCaption(menus[i]);
      button->SetFont(FontOf("Tahoma", 11, clWhite, fsBold));
      button->SetShowArrow(false);
      // The comma keeps both calls under the one condition, so the third button gets neither glyph
      // nor spacing.
      if (i < 2) button->SetGlyph({"glyph_gear.png", "gear"}), button->SetSpacing(-4);
      if (i == 1) MakeHot(button);
      if (i == 2) button->SetEnabled(false);
    }
    auto* phone = new TsImage(head, "sImage1");
    phone->SetBounds(804, 30, 16, 16);
    phone->SetPicture({"glyph_phone.png", "telephone"});
    auto* qq = new TsImage(head, "sImage2");
    qq->SetBounds(804, 50, 16, 16);
    qq->SetPicture({"glyph_messenger.png", "messenger"});
    qq->SetStretch(true);
    auto* hotline = new TRzLabel(head, "RzLabel4");
    hotline->SetBounds(824, 31, 170, 14);
    hotline->SetCaption("热线:(0)13800000000");
    hotline->SetFont(FontOf("宋体", 13, clRed, fsBold));
    hotline->SetTransparent(true);
    hotline->SetTextStyle(tsShadow);
    hotline->SetShadowColor(4730637);
    hotline->SetShadowDepth(1);
  }

  void BuildBody() {
    body = new TRzPanel(this, "RzPanel1");
    body->SetBounds(0, 77, 1004, 150);
    body->SetGradient(HeadBottom, BodyBottom);
    auto* start = new TRzShapeButton(body, "btn分班之旅");
    start->SetBounds(10, 10, 241, 58);
    start->SetBitmaps({"main_startbar_up.png", "start"}, {"main_startbar_down.png", "start"});
    // Same pictures as the button above it, but held down so that the pressed look can be compared
    // side by side.
    auto* held = new TRzShapeButton(body, "btn分班之旅");
    held->SetBounds(10, 80, 241, 58);
    held->SetBitmaps({"main_startbar_up.png", "start"}, {"main_startbar_down.png", "start"});
    HoldDown(held, QPoint(120, 27));
    glowLight = new TsLabelFX(body, "指示2");
    glowLight->SetBounds(250, 50, 174, 82);
    glowLight->SetCaption("点这儿->");
    glowLight->SetFont(FontOf("微软雅黑", 32, clWindowText, fsBold));
    glowLight->SetShadowColor(clBlue);
    glowLight->SetShadowBlurCount(20);
    const TTextStyle styles[] = {tsNormal, tsShadow, tsRaised, tsRecessed, tsRecessed, tsNormal};
    const char* names[] = {"tsNormal", "tsShadow", "tsRaised", "tsRecessed", "Recessed 3", "disabled"};
    // Three columns by two rows: label 4 lands at x 440 + 82 = 522, y 12 + 34 = 46. It repeats
    // tsRecessed with a depth of 3, and label 5 repeats tsNormal disabled.
    for (int i = 0; i < 6; ++i) {
      auto* label = new TRzLabel(body, "Style");
      label->SetBounds(440 + 82 * (i % 3), 12 + 34 * (i / 3), 80, 30);
      label->SetCaption(names[i]);
      label->SetFont(FontOf("Tahoma", 15, 14581065, fsBold));
      label->SetTransparent(true);
      label->SetTextStyle(styles[i]);
      label->SetShadowColor(clBlack);
      if (i == 4) label->SetShadowDepth(3);
      if (i == 5) label->SetEnabled(false);
    }
    auto* vexlor = new TRzPanel(body, "plMainFoot");
    vexlor->SetBounds(440, 84, 250, 30);
    // Start and end are the same colour, so the gradient gives an even ground behind the recessed
    // text.
    vexlor->SetGradient(11757617, 11757617, gdVerticalEnd);
    auto* brand = new TRzLabel(vexlor, "RzLabel12");
    brand->SetBounds(4, 1, 163, 28);
    brand->SetCaption("Vexlor Tech");
    brand->SetFont(FontOf("Bodoni MT Black", 24, 14581065, fsBold | fsItalic));
    brand->SetTransparent(true);
    brand->SetTextStyle(tsRecessed);
    brand->SetShadowColor(clBlack);
    brand->SetShadowDepth(3);
    left = new TRzPanel(body, "ToRight");
    left->SetBounds(700, 10, 230, 50);
    // Pure red to pure blue makes a wrong direction or swapped ends easy to measure. With
    // gdVerticalEnd the test expects red at the left edge and blue at the right.
    left->SetGradient(0x0000FF, 0xFF0000, gdVerticalEnd);
    right = new TRzPanel(body, "ToBottom");
    right->SetBounds(700, 70, 230, 50);
    // No direction is given here, and the test expects the colours to run from top to bottom.
    right->SetGradient(0x0000FF, 0xFF0000);
    right->SetBorderOuter(fsFlatRounded);
    right->SetBorderColor(clWhite);
    right->SetBorderShadow(clBlack);
  }

  void BuildLogin() {
    login = new TRzPanel(this, "RzPanel2");
    login->SetBounds(0, 227, 1004, 150);
    login->SetColor(LoginFace);
    login->SetBorderOuter(fsFlatRounded);
    login->SetBorderSides(sdTop);
    login->SetBorderColor(clWhite);
    // The shadow has the colour of the face, so only the white line of the top frame stands out.
    login->SetBorderShadow(LoginFace);
    auto* band = new TRzPanel(login, "RzPanel4");
    // Starts at y 2 to leave the top row of the login panel uncovered, where the test looks for
    // the white frame line.
    band->SetBounds(0, 2, 1004, 14);
    band->SetGradient(15849908, LoginFace);
    const char* texts[] = {"(示意帐号)", "20140101", "可以编辑"};
    // A disabled edit, a disabled edit with a password character, and an enabled one, at y 24, 52
    // and 80.
    for (int i = 0; i < 3; ++i) {
      auto* edit = new TRzMaskEdit(login, "ed");
      edit->SetBounds(10, 24 + 28 * i, 243, 21);
      edit->SetFont(FontOf("宋体", 12));
      edit->SetFrameVisible(true);
      edit->SetFrameColor(PaleFrame);
      edit->SetText(texts[i]);
      if (i == 1) edit->SetPasswordChar(U'*');
      if (i < 2) edit->SetEnabled(false);
    }
    const char* looks[] = {"登录", "hot", "pressed", "disabled", "focused"};
    // Each pass fills one column with three button kinds, at x 270, 370 and so on to 670. The last
    // column has no mouse state: its top button takes the focus and the two below it stay normal.
    for (int i = 0; i < 5; ++i) {
      auto* button = new TRzBitBtn(login, "Btn");
      button->SetBounds(270 + 100 * i, 24, 94, 25);
      button->SetCaption(looks[i]);
      button->SetFont(FontOf("宋体", 12));
      button->SetFrameColor(DarkFrame);
      button->SetColor(PaleFrame);
      button->SetHotTrack(true);
      Look(button, i);
      // Only remembered here; the focus is given after the window is exposed.
      if (i == 4) focused = button;
      auto* tick = new TRzBitBtn(login, "BtnImport");
      tick->SetBounds(270 + 100 * i, 56, 94, 25);
      tick->SetCaption(i == 0 ? "导入名单" : i == 4 ? "normal" : looks[i]);
      tick->SetFont(FontOf("宋体", 16, clWindowText, fsBold));
      tick->SetGlyph({"glyph_tick.png", "tick"}, 2);
      tick->SetFrameColor(14408667);
      tick->SetColor(15396334);
      tick->SetHotTrack(true);
      tick->SetMargin(0);
      tick->SetSpacing(0);
      Look(tick, i);
      auto* plain = new TRzButton(login, "RzButton1");
      plain->SetBounds(270 + 100 * i, 88, 94, 40);
      plain->SetCaption(i == 0 ? "关闭" : i == 4 ? "normal" : looks[i]);
      plain->SetFont(FontOf("宋体", i == 0 ? 24 : 14, clWindowText, fsBold));
      Look(plain, i);
    }
    auto* cancel = new TRzBitBtn(login, "BtnCancel");
    cancel->SetBounds(770, 100, 110, 27);
    cancel->SetCaption("取消");
    cancel->SetFont(FontOf("宋体", 16, clWindowText, fsBold));
    cancel->SetKind(bkCancel);
  }

  // Indexes 1 to 3 stand for hot, pressed and disabled; 0 and 4 leave the button as it was built.
  static void Look(TButtonControl* AButton, int ALook) {
    if (ALook == 1) MakeHot(AButton);
    if (ALook == 2) HoldDown(AButton);
    if (ALook == 3) AButton->SetEnabled(false);
  }

  void BuildBars() {
    // Pointers to the fields let the loop store each bar where the progress test reads it.
    TRzProgressBar** bars[] = {&bar0, &bar42, &bar100};
    // Of 50 parts, 21 is 42 %, which makes the fill end inside the centred text; 0 and 50 give the
    // two ends.
    const int parts[] = {0, 21, 50};
    for (int i = 0; i < 3; ++i) {
      auto* bar = *bars[i] = new TRzProgressBar(this, "RzProgressBar1");
      bar->SetBounds(20 + 80 * i, 390, 60, 24);
      bar->SetTotalParts(50);
      bar->SetPartsComplete(parts[i]);
    }
    // Has no field since no test measures its colours; it shows the same 42 % at a greater width.
    auto* wide = new TRzProgressBar(this, "RzProgressBar1");
    wide->SetBounds(400, 390, 337, 24);
    wide->SetTotalParts(50);
    wide->SetPartsComplete(21);
  }
};

// Writes into a gallery folder under VEXLOR_BUILD_DIR, or under the current directory when that is
// unset or empty. A failed save marks the test as failed but lets its remaining checks run.
void Keep(const QImage& AImage, const QString& AName) {
  const QByteArray build = qgetenv("VEXLOR_BUILD_DIR");
  const QDir folder(QString::fromLocal8Bit(build.isEmpty() ? QByteArray(".") : build) + "/gallery");
  folder.mkpath(".");
  EXPECT_TRUE(AImage.save(folder.filePath(AName))) << AName.toStdString();
}

// A pixel at a logical point of the form.
QColor At(const QImage& AImage, const TControl* AControl, int AX, int AY) {
  // The image covers the whole window, so the point is mapped to the window before scaling. At
  // ratio 2 this reads the top left of the four device pixels that make up one logical pixel.
  const QPoint point = AControl->Widget()->mapTo(AControl->Widget()->window(), QPoint(AX, AY));
  return AImage.pixelColor(point * AImage.devicePixelRatio());
}

// Visits every device pixel of a logical rectangle of a control.
void ForEachPixel(const QImage& AImage, const TControl* AControl, const QRect& ARect,
                  const std::function<void(const QColor&)>& AVisit) {
  // The number of visits grows with the square of the ratio: a 44 by 18 rectangle gives 792 at 1x
  // and 3168 at 2x. Limits on the counts must therefore already hold at 1x.
  const qreal ratio = AImage.devicePixelRatio();
  const QPoint origin = AControl->Widget()->mapTo(AControl->Widget()->window(), ARect.topLeft()) * ratio;
  for (int y = 0; y < ARect.height() * ratio; ++y)
    for (int x = 0; x < ARect.width() * ratio; ++x) AVisit(AImage.pixelColor(origin + QPoint(x, y)));
}

// How far blue stands above the stronger of the other two channels. White and grey give 0, pure
// blue 255, and HeadTop gives 163 - 111 = 52.
int Blueness(const QColor& AColor) { return AColor.blue() - std::max(AColor.red(), AColor.green()); }

// The form is made once for the suite, while each test has its own grab, taken as the fixture is
// constructed. That works because the suite's set-up runs before the first fixture exists.
class GalleryTest : public ::testing::TestWithParam<qreal> {
protected:
  static void SetUpTestSuite() {
    gallery = new Gallery;
    gallery->Show();
    // A failure here returns at once, so the focus is not set on a window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gallery->Widget()));
    gallery->focused->Widget()->setFocus();
  }
  static void TearDownTestSuite() { delete gallery; }
  static Gallery* gallery;
  // Every kind paints at the ratio, as on a screen of that density.
  QImage image_ = Grab(gallery->Widget(), GetParam());
};
Gallery* GalleryTest::gallery = nullptr;

// The picture kept for a look by eye is the whole form at the density asked, every kind in it.
TEST_P(GalleryTest, IsKeptWholeAtTheDensityAskedForALookByEye) {
  Keep(image_, QStringLiteral("gallery@%1x.png").arg(GetParam()));
  EXPECT_EQ(image_.devicePixelRatio(), GetParam());
  // At ratio 2 a form of 1004 by 520 must give an image of 2008 by 1040.
  EXPECT_EQ(image_.size(), gallery->Widget()->size() * GetParam());
  const QRect whole(QPoint(0, 0), image_.deviceIndependentSize().toSize());
  for (const TControl* control : harness::AllControls(gallery)) {
    const QWidget* widget = control->Widget();
    EXPECT_TRUE(whole.contains(QRect(widget->mapTo(gallery->Widget(), QPoint(0, 0)), widget->size())))
        << control->Name() << " is cut off";
  }
}

// The samples lie a pixel or two inside the ends, so each needs some tolerance. Over 50 rows the
// change is about 5 a row, hence 16 for the vertical panel; over 230 columns it is about 1, hence
// 12.
TEST_P(GalleryTest, GradientsRunFromTheStartColourInTheirDirection) {
  const QColor red(255, 0, 0), blue(0, 0, 255);
  EXPECT_TRUE(Near(At(image_, gallery->left, 1, 25), red, 12));
  EXPECT_TRUE(Near(At(image_, gallery->left, 228, 25), blue, 12));
  EXPECT_TRUE(Near(At(image_, gallery->right, 115, 2), red, 16));
  EXPECT_TRUE(Near(At(image_, gallery->right, 115, 47), blue, 16));
  // Column 2 is left of the labels, which start at 10 and 12, so the bare gradient is read.
  EXPECT_TRUE(Near(At(image_, gallery->head, 2, 0), ToQColor(HeadTop), 4));
  EXPECT_TRUE(Near(At(image_, gallery->head, 2, 76), ToQColor(HeadBottom), 4));
  // Body x 699, y 70 is just left of this panel's corner. The body's colour changes only
  // downwards, so the same row must match exactly.
  EXPECT_EQ(At(image_, gallery->right, 0, 0), At(image_, gallery->body, 699, 70)) << "rounded corner shows the parent";
  EXPECT_EQ(At(image_, gallery->right, 115, 0), QColor(Qt::white)) << "outer frame line";
  EXPECT_EQ(At(image_, gallery->login, 100, 0), QColor(Qt::white)) << "flat frame on the top side";
}

TEST_P(GalleryTest, ProgressTextChangesColourWhereTheFillEnds) {
  const QColor bar = ToQColor(clHighlight), background = ToQColor(clWindow);
  // 42 % of the 58-pixel interior: the fill ends at x = 1 + 24, inside the centred "42%".
  const int split = 1 + 58 * 42 / 100;
  // The split is 1 + 58 * 42 / 100 = 25 in whole numbers, so the first strip covers x 8 to 24 and
  // the second 25 to 51. Text is matched with a tolerance of 40 because smoothing softens its
  // edges, the flat ground with 12.
  int lightOnFill = 0, barOnRest = 0, fill = 0, rest = 0;
  ForEachPixel(image_, gallery->bar42, QRect(8, 3, split - 8, 18),
               [&](const QColor& c) { lightOnFill += Near(c, background, 40), fill += Near(c, bar, 12); });
  ForEachPixel(image_, gallery->bar42, QRect(split, 3, 52 - split, 18),
               [&](const QColor& c) { barOnRest += Near(c, bar, 40), rest += Near(c, background, 12); });
  EXPECT_GT(lightOnFill, 3) << "text over the fill is in the background colour";
  EXPECT_GT(barOnRest, 3) << "text over the rest is in the bar colour";
  EXPECT_GT(fill, lightOnFill) << "the fill is there";
  EXPECT_GT(rest, barOnRest) << "the rest is the background";
  // x 5 lies left of the strips searched for text, so it shows only the fill or the ground.
  EXPECT_TRUE(Near(At(image_, gallery->bar100, 5, 12), bar, 2));
  EXPECT_TRUE(Near(At(image_, gallery->bar0, 5, 12), background, 2));
  int barText0 = 0, lightText100 = 0;
  ForEachPixel(image_, gallery->bar0, QRect(8, 3, 44, 18), [&](const QColor& c) { barText0 += Near(c, bar, 40); });
  ForEachPixel(image_, gallery->bar100, QRect(8, 3, 44, 18),
               [&](const QColor& c) { lightText100 += Near(c, background, 40); });
  EXPECT_GT(barText0, 5) << "0% in the bar colour";
  EXPECT_GT(lightText100, 5) << "100% in the background colour";
}

// Takes a second grab with the label hidden, so that the halo is measured against the ground it
// really lies on.
TEST_P(GalleryTest, GlowLabelsHaveWhiteTextInABlueHaloOnDarkAndLightGround) {
  for (TsLabelFX* label : {gallery->glowDark, gallery->glowLight}) {
    int white = 0;
    ForEachPixel(image_, label, QRect(19, 19, 134, 42),
                 [&](const QColor& c) { white += c.red() > 235 && c.green() > 235 && c.blue() > 235; });
    EXPECT_GT(white, 150) << label->Name() << ": white text";
    // A few pixels above the top of the text's ink, inside the room kept for the halo, the
    // ground turns bluer than the same spot of the parent without the label.
    QPoint inkTop(0, 82);
    // Finds the highest light pixel: only rows above the best so far are tried, and the leftmost
    // wins a tie. The starting 82 is the label's height and means nothing was found, which the
    // assertion below catches before the label is hidden.
    for (int x = 19; x < 153; ++x)
      for (int y = 19; y < inkTop.y(); ++y)
        if (At(image_, label, x, y).lightness() > 235) inkTop = QPoint(x, y);
    ASSERT_LT(inkTop.y(), 82);
    const QPoint above = inkTop - QPoint(0, 5);
    const int shown = Blueness(At(image_, label, above.x(), above.y()));
    // The label must be shown again because later tests share the form. Nothing between the two
    // calls can end the test early.
    label->Hide();
    const QImage bare = Grab(gallery->Widget(), GetParam());
    label->Show();
    const int ground = Blueness(At(bare, label, above.x(), above.y()));
    // The difference is tested, not the value itself, since the head is blue already: HeadTop
    // alone has a blueness of 52 and would pass a limit of 40 without a halo.
    EXPECT_GT(shown - ground, 40) << label->Name() << ": blue halo";
    EXPECT_NEAR(Blueness(At(image_, label, 2, 2)), Blueness(At(bare, label, 2, 2)), 12)
        << label->Name() << ": the halo fades out towards the corner";
  }
}

TEST_P(GalleryTest, ToolButtonLooksDiffer) {
  std::vector<TControl*> tools;
  for (TControl* control : gallery->head->Controls())
    if (dynamic_cast<TRzToolButton*>(control)) tools.push_back(control);
  // Has to stop the test on failure, as the lines below index up to tools[4].
  ASSERT_EQ(tools.size(), 5u);
  const QColor normal = At(image_, tools[0], 3, 3);
  EXPECT_NE(At(image_, tools[1], 3, 3), normal) << "hot face";
  EXPECT_NE(At(image_, tools[2], 3, 3), normal) << "pressed face";
  EXPECT_NE(At(image_, tools[2], 3, 3), At(image_, tools[1], 3, 3)) << "pressed is not hot";
  // The same spreadsheet glyph: green when pressed; disabled, greyed without a disabled picture
  // of its own and green with one.
  const auto green = [&](TControl* AControl) {
    // Green must lead red by more than 40 and blue by more than 20. A grey has three equal
    // channels and never counts, however bright, which is why exactly 0 can be asked of the greyed
    // button. The 40-pixel picture is centred in the 60-pixel button, so the search starts at x
    // 10.
    int count = 0;
    ForEachPixel(image_, AControl, QRect(10, 2, 40, 40),
                 [&](const QColor& c) { count += c.green() > c.red() + 40 && c.green() > c.blue() + 20; });
    return count;
  };
  EXPECT_GT(green(tools[2]), 20);
  EXPECT_EQ(green(tools[3]), 0);
  EXPECT_GT(green(tools[4]), 20);
}

// Test names may not contain a dot, so the ratio is spelt out. Any ratio other than 1.0 is named
// At2x; a third one needs its own name to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Ratios, GalleryTest, ::testing::Values(1.0, 2.0),
                         [](const auto& AInfo) { return AInfo.param == 1.0 ? "At1x" : "At2x"; });

}  // namespace
