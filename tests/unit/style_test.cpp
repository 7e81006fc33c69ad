// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Colours and the visual style: stored colour byte order, system colours through the active
// style, the embedded "Sapphire Kamri" style, the error path for unknown names, and the styled
// message boxes and menu as a person sees them.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include "Application.h"
#include "Colors.h"
#include "ModalScript.h"
#include "Pixels.h"
#include "StyleDefinition.h"
#include "StyleManager.h"
#include "StyleRegistry.h"

namespace {

// The script's log, for a failure message.
std::string LogOf(const harness::ModalScript& AScript) {
  // One line per log entry, so a failed script can be read step by step in the test output.
  std::string log;
  for (const std::string& line : AScript.Log()) log += line + "\n";
  return log;
}

// Judges by hue, saturation and brightness instead of one exact value, so gradients and borders
// qualify too. Greys fail on saturation, and very dark or very light blues on value.
bool IsSapphire(const QColor& AColor) {
  return AColor.hsvHue() >= 205 && AColor.hsvHue() <= 225 && AColor.hsvSaturation() > 160 && AColor.value() > 120 &&
         AColor.value() < 230;
}

// Clears the registry's active style so that no case inherits one from an earlier case. Cases that
// look at the palette or the sheet set the style themselves first.
class StyleTest : public ::testing::Test {
protected:
  // ToQColor reads the registry only; start each case without an active style.
  void SetUp() override { StyleRegistry::SetActive(nullptr); }
};

TEST(ColorTest, StoredValuesHoldBlueGreenRedFromHighByteToLow) {
  const std::pair<TColor, const char*> cases[] = {
      {clBlack, "#000000"}, {clWhite, "#ffffff"}, {clRed, "#ff0000"},
      {clLime, "#00ff00"},  {clBlue, "#0000ff"},  {16577775, "#eff4fc"},  // three different bytes
  };
  for (const auto& [stored, expected] : cases) {
    const QColor color = ToQColor(stored);
    EXPECT_EQ(color.name().toStdString(), expected) << stored;
    EXPECT_EQ(color.alpha(), 255) << stored;
  }
  EXPECT_EQ(ToQColor(clNone).alpha(), 0);
}

TEST_F(StyleTest, SystemColoursUseTheWindowsTableWithoutAStyle) {
  // By name, by index, and an index past the table.
  const std::pair<TColor, const char*> cases[] = {
      {clHighlight, "#0078d7"},
      {clSystemColor | 24, "#ffffe1"},
      {clSystemColor | 99, "#000000"},
  };
  for (const auto& [system, expected] : cases)
    EXPECT_EQ(ToQColor(system).name().toStdString(), expected) << (system & 0xFF);
}

TEST_F(StyleTest, SapphireKamriResolvesByNameAndRecoloursTheWindows) {
  // Both colours are read before the style is set, because afterwards ToQColor answers from the
  // active style.
  const QColor defaultFace = ToQColor(clBtnFace);
  const QColor defaultHighlight = ToQColor(clHighlight);
  // A script without steps: Finish reports success when no box came up meanwhile. It has to be
  // started before the call it watches.
  harness::ModalScript noBox;  // a known style shows no error
  noBox.Start();
  ASSERT_TRUE(TStyleManager::TrySetStyle("Sapphire Kamri", true));
  EXPECT_TRUE(noBox.Finish()) << LogOf(noBox);

  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Sapphire Kamri");
  EXPECT_NE(ToQColor(clBtnFace), defaultFace);
  // Needed beside the sapphire check below, because the default highlight #0078d7 would pass that
  // one as well: its hue is about 206 and its value 215.
  EXPECT_NE(ToQColor(clHighlight), defaultHighlight);
  EXPECT_TRUE(IsSapphire(ToQColor(clHighlight))) << ToQColor(clHighlight).name().toStdString();
  // A literal colour has no system flag, so it must read the same as without a style.
  EXPECT_EQ(ToQColor(16577775).name().toStdString(), "#eff4fc") << "stored colours do not follow the style";

  // Qt's own widgets take the same table.
  const QPalette palette = QApplication::palette();
  // The palette has to agree with ToQColor role by role, or Qt's own windows would differ from the
  // self-painted controls.
  EXPECT_EQ(palette.color(QPalette::Window), ToQColor(clBtnFace));
  EXPECT_EQ(palette.color(QPalette::Highlight), ToQColor(clHighlight));
  EXPECT_EQ(palette.color(QPalette::Base), ToQColor(clWindow));
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), ToQColor(clGrayText));

  // The sheet names only the toolkit's own windows, never the self-painted controls.
  const QString sheet = qApp->styleSheet();
  // Without this an empty sheet would pass, as the loop below would find no rule to check.
  ASSERT_FALSE(sheet.isEmpty());
  // Captures everything before a brace block, which is that rule's whole selector list.
  static const QRegularExpression rules(QStringLiteral(R"(([^{}]+)\{[^}]*\})"));
  // The word boundary keeps longer class names out: QMenu::item matches, QMenuBar does not.
  static const QRegularExpression scoped(QStringLiteral(R"(^(QMessageBox|QMenu|QToolTip)\b)"));
  for (auto it = rules.globalMatch(sheet); it.hasNext();) {
    // Selectors in a list stand on their own, so each is checked: in "QMenu::item, QPushButton"
    // the second would style push buttons everywhere.
    for (const QString& selector : it.next().captured(1).split(QLatin1Char(',')))
      EXPECT_TRUE(selector.trimmed().contains(scoped)) << selector.trimmed().toStdString();
  }
  EXPECT_TRUE(TStyleManager::TrySetStyle("sapphire kamri", false)) << "style names ignore case";
}

TEST_F(StyleTest, AnUnknownNameKeepsTheLookAndTheErrorBoxSaysSoOnlyWhenAsked) {
  // A real style is active before the failing calls; starting from the default look could not tell
  // keeping the style from falling back to none.
  ASSERT_TRUE(TStyleManager::TrySetStyle("Sapphire Kamri", false));
  const QColor face = ToQColor(clBtnFace);
  const QPalette palette = QApplication::palette();
  const QString sheet = qApp->styleSheet();

  harness::ModalScript silent;
  silent.Start();
  EXPECT_FALSE(TStyleManager::TrySetStyle("Carbon Glass", false));
  EXPECT_TRUE(silent.Finish()) << "no box without showErrors\n" << LogOf(silent);

  // Starts at a value the final check refuses, so the case fails if the step that reads the icon
  // never runs.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  harness::ModalScript errorBox;
  // The steps run while the box is up. The icon is copied out and a picture kept first, since the
  // click that follows closes the box.
  errorBox.AtMessage("Carbon Glass", "错误")
      .Do("look at the box",
          [&](QWidget* AWindow) {
            icon = qobject_cast<QMessageBox*>(AWindow)->icon();
            harness::Keep(harness::Grab(AWindow), "style_error_box");
          })
      .Click("确定");
  // Started before the call, because TrySetStyle with showErrors does not return until the box has
  // been answered.
  errorBox.Start();
  EXPECT_FALSE(TStyleManager::TrySetStyle("Carbon Glass", true));
  EXPECT_TRUE(errorBox.Finish()) << LogOf(errorBox);
  EXPECT_EQ(icon, QMessageBox::Critical);

  // Name, colours, palette and sheet are all compared, so a failed switch that changed just some
  // of them is noticed.
  EXPECT_EQ(TStyleManager::ActiveStyleName(), "Sapphire Kamri");
  EXPECT_EQ(ToQColor(clBtnFace), face);
  EXPECT_EQ(QApplication::palette(), palette);
  EXPECT_EQ(qApp->styleSheet(), sheet);
}

// Keys ignore case and blanks around the equals sign, and lines starting with a semicolon are
// skipped. Once [StyleSheet] begins, the rest is taken as it stands, even a line that opens with a
// bracket.
TEST(StyleDefinitionTest, ParsesTheTextFormAndRejectsBrokenOnes) {
  const auto style = StyleDefinition::Parse(
      QStringLiteral("; comment\n[Style]\nName = Test Blue\n[SystemColors]\nbtnface=#102030\nHighlight = #0A0B0C\n"
                     "[StyleSheet]\nQMenu { color: red; }\n[not a section] QMenu::item {}\n"));
  ASSERT_TRUE(style.has_value());
  EXPECT_EQ(style->Name().toStdString(), "Test Blue");
  // Colours are kept by system colour index: BtnFace is 15 and Highlight 13.
  EXPECT_EQ(style->Colors()[15].name().toStdString(), "#102030");
  EXPECT_EQ(style->Colors()[13].name().toStdString(), "#0a0b0c");
  EXPECT_EQ(style->Colors()[5], StyleDefinition::DefaultColors()[5]) << "unlisted colours keep the default";
  // The text comes back without its final line break.
  EXPECT_EQ(style->StyleSheet().toStdString(), "QMenu { color: red; }\n[not a section] QMenu::item {}");

  // Each text must be refused as a whole; Parse then returns no value instead of a partly filled
  // style.
  const char* broken[] = {
      "[Style]\n[SystemColors]\nBtnFace=#102030\n",  // no name
      "[Style]\nName=X\n[SystemColors]\nButtonFace=#102030\n",  // unknown colour
      "[Style]\nName=X\n[SystemColors]\nBtnFace=red\n",  // not #RRGGBB
      "[Style]\nName=X\n[SystemColors]\nBtnFace=#10203\n",
      "[Style]\nName=X\n[SystemColors]\nBtnFace=#10203g\n",
      "[Style]\nName=X\nBtnFace\n",  // no value
      "[Colours]\nName=X\n",  // unknown section
      "Name=X\n",  // outside any section
  };
  for (const char* text : broken) EXPECT_FALSE(StyleDefinition::Parse(QString::fromUtf8(text))) << text;
}

// The boxes as Application.MessageBox shows them, grabbed while they are up: they carry the
// style's face and its sapphire default button; the drop-down menu greys its disabled items.
TEST_F(StyleTest, MessageBoxesAndMenuWearTheStyle) {
  ASSERT_TRUE(TStyleManager::TrySetStyle("Sapphire Kamri", false));
  // Answer is the caption of the button the script clicks. The second box is answered with No, so
  // both kinds of closing button are used.
  struct Shot {
    const char* Text;
    int Flags;
    const char* Name;
    const char* Answer;
  };
  const Shot shots[] = {
      {"自动分班执行完毕!", MB_ICONINFORMATION, "style_messagebox_information", "确定"},
      {"是否再进行一遍操作示范?", MB_YESNO, "style_messagebox_yesno", "否(N)"},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.Name);
    // Declared before the script, whose step writes to both while the box is open; the box itself
    // is gone when they are examined.
    QImage image;
    QColor defaultBorder;
    harness::ModalScript script;
    script.AtMessage(shot.Text)
        .Do("look at the box",
            [&](QWidget* AWindow) {
              image = harness::Grab(AWindow);
              // Without a default button defaultBorder stays an invalid colour, which the sapphire
              // check below then refuses.
              if (QPushButton* button = qobject_cast<QMessageBox*>(AWindow)->defaultButton()) {
                const QImage face = harness::Grab(button);
                // The middle of the top row: a point on the border, away from the rounded corners
                // and the caption.
                defaultBorder = face.pixelColor(face.width() / 2, 0);
              }
            })
        .Click(shot.Answer);
    script.Start();
    // Blocks until the script has clicked the answer, so the script must be running by now.
    Application->MessageBox(shot.Text, "提示", shot.Flags);
    // Ends the case if the script failed, since the image and the border colour would then mean
    // nothing.
    ASSERT_TRUE(script.Finish()) << LogOf(script);
    ASSERT_FALSE(image.isNull());
    // Top edge: the light end of the sheet's gradient, not the palette's flat face.
    EXPECT_GT(image.pixelColor(image.width() / 2, 1).lightness(), ToQColor(clBtnFace).lightness());
    EXPECT_TRUE(IsSapphire(defaultBorder)) << defaultBorder.name().toStdString();
    harness::Keep(image, shot.Name);
  }

  QMenu menu;
  menu.addAction(QStringLiteral("修改密码"))->setEnabled(false);
  menu.addAction(QStringLiteral("常用分班轨数设置"))->setEnabled(false);
  menu.addAction(QStringLiteral("关于"));
  // popup returns at once, unlike exec. Handling the pending events lets the menu appear before it
  // is grabbed.
  menu.popup(QPoint(100, 100));
  QApplication::processEvents();
  // Selects the last item, the enabled one, without moving a mouse pointer.
  menu.setActiveAction(menu.actions().last());
  const QImage image = harness::Grab(&menu);
  menu.close();
  const QRect disabled = menu.actionGeometry(menu.actions().first());
  const QRect selected = menu.actionGeometry(menu.actions().last());
  // Three pixels in from the right edge the row shows its highlight and no caption text.
  EXPECT_TRUE(IsSapphire(image.pixelColor(selected.right() - 3, selected.center().y())));
  // The darkest pixel of a greyed caption is still light grey-blue, not text black.
  int darkest = 255;
  // Searches the whole row for its darkest pixel, because where the strokes of the caption fall
  // depends on the font.
  for (int x = disabled.left(); x < disabled.right(); ++x)
    for (int y = disabled.top(); y < disabled.bottom(); ++y)
      darkest = qMin(darkest, image.pixelColor(x, y).lightness());
  // Works together with the next check: above 110 rules out black text, and below 200 rules out a
  // row that shows nothing but its background.
  EXPECT_GT(darkest, 110);
  EXPECT_LT(darkest, 200) << "the caption is drawn at all";
  harness::Keep(image, "style_menu_disabled_items");
}

// A badge lands on memory that earlier pictures of the same size have just freed; whatever lies
// outside its disc must come out transparent, at every pixel ratio the boxes ask for.
TEST_F(StyleTest, MessageBoxBadgesStartFromTransparentPixelsOnReusedMemory) {
  ASSERT_TRUE(TStyleManager::TrySetStyle("Sapphire Kamri", false));
  const QStyle::StandardPixmap badges[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
                                           QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical};
  for (const qreal ratio : {1.0, 2.0}) {
    for (const QStyle::StandardPixmap badge : badges) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", badge " << badge);
      const QSize device = QSize(32, 32) * ratio;
      // Each image is freed at the end of its round, leaving blocks of the badge's size filled
      // with an opaque colour. A badge that did not clear its pixels could then show alpha 255
      // outside the disc.
      for (int round = 0; round < 8; ++round) {
        QImage dirt(device, QImage::Format_ARGB32_Premultiplied);
        dirt.fill(QColor(200, 30, 160));
      }
      const QImage image = QApplication::style()->standardIcon(badge).pixmap(QSize(32, 32), ratio).toImage();
      // The size must be exact in device pixels, 64 x 64 at ratio 2, or the disc's centre and
      // radius below would not fit the image.
      ASSERT_EQ(image.size(), device);
      // Outside the disc's rim (radius 14 of 32, plus a pixel for the pen and anti-aliasing).
      int opaqueOutside = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QPointF centre(16 * ratio, 16 * ratio);
          // Measured from the middle of the pixel, hence the halves: at ratio 1 pixel (0, 0) is
          // 15.5 away from the centre both ways, about 21.9 in all, and must be transparent.
          const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
          if (std::hypot(offset.x(), offset.y()) > 15.5 * ratio && qAlpha(image.pixel(x, y)) != 0) ++opaqueOutside;
        }
      EXPECT_EQ(opaqueOutside, 0);
      // Without this an entirely empty badge would pass the check above.
      EXPECT_GT(qAlpha(image.pixel(device.width() / 2, device.height() / 2)), 250) << "the badge is drawn at all";
    }
  }
  const QImage box =
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(QSize(32, 32), 2.0).toImage();
  // Kept for a person to look at, enlarged four times so that the rim can be seen; nothing is
  // checked here.
  harness::Keep(box.scaled(box.size() * 4), "style_badge_information_2x_zoomed");
}

}  // namespace
