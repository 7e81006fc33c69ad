// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The embedded faces: each loads under its family, each font name of the forms maps to the face
// meant for it (and not to a face installed on the machine), and every text the program shows
// has its characters in the faces it is drawn with.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Application.h"
#include "FontMap.h"
#include "MenuItem.h"
#include "Pixels.h"
#include "PopupMenu.h"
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

const QString kSans = QStringLiteral("Vexlor Noto Sans CJK SC");
const QString kSerif = QStringLiteral("Vexlor Noto Serif CJK SC");
const QString kCondensed = QStringLiteral("Vexlor DejaVu Sans Condensed");
const QString kDidone = QStringLiteral("Vexlor Didone");

QString SourceDir() { return QString::fromLocal8Bit(qgetenv("VEXLOR_SOURCE_DIR")); }

// Characters of the string literals in the program's own sources (comments skipped).
QSet<char32_t> LiteralCharacters(const QStringList& AFolders) {
  static const QRegularExpression token(
      QStringLiteral(
          R"re(//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'|(?:u8|u|U|L)?R"([^(\s]{0,16})\((.*?)\)\1"|(?:u8|u|U|L)?"((?:\\.|[^"\\\n])*)")re"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression escape(
      QStringLiteral(R"(\\(?:[0-7]{1,3}|x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.))"));
  QSet<char32_t> chars;
  for (const QString& folder : AFolders) {
    // Every folder below too, so that no shown text drops out when files move.
    QDirIterator files(SourceDir() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString source = QString::fromUtf8(file.readAll());
      for (auto it = token.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        QString text = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
        text.remove(escape);  // escapes stand for control characters here, nothing drawn
        for (char32_t c : text.toUcs4()) chars.insert(c);
      }
    }
  }
  return chars;
}

QString Describe(char32_t AChar) {
  return QString::fromUcs4(&AChar, 1) + QStringLiteral(" (U+%1)").arg(uint(AChar), 4, 16, QLatin1Char('0'));
}

// Whether one of the font's families, as an embedded face of exactly that name, has the
// character: what Qt falls back through for a character the first family lacks.
class Coverage {
public:
  bool Covers(const QFont& AFont, char32_t AChar) {
    if (AChar < 0x20 || AChar == 0x7F) return true;  // not drawn
    for (const QString& family : AFont.families()) {
      const QRawFont& raw = Face(AFont, family);
      if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(AChar)) return true;
    }
    return false;
  }

  // Every character of the text that the font cannot draw, described.
  QStringList Missing(const QFont& AFont, const QString& AText) {
    QStringList missing;
    for (char32_t c : AText.toUcs4())
      if (!Covers(AFont, c)) missing << Describe(c);
    return missing;
  }

private:
  const QRawFont& Face(const QFont& AFont, const QString& AFamily) {
    const QString key = AFamily + QString::number(AFont.bold()) + QString::number(AFont.italic());
    auto it = faces_.find(key);
    if (it == faces_.end()) {
      QFont single(AFont);
      single.setFamilies({AFamily});
      it = faces_.emplace(key, QRawFont::fromFont(single)).first;
    }
    return it->second;
  }
  std::map<QString, QRawFont> faces_;
};

TEST(EmbeddedFaces, EveryFaceLoadsWithItsFamilyAndStyle) {
  struct Expected {
    const char* File;
    QString Family;
    bool Bold, Italic;
  };
  const Expected faces[] = {
      {"VexlorDejaVuSansCondensed-Bold.ttf", kCondensed, true, false},
      {"VexlorDejaVuSansCondensed-Regular.ttf", kCondensed, false, false},
      {"VexlorDidone-BoldItalic.otf", kDidone, true, true},
      {"VexlorNotoSansCJKsc-Bold.otf", kSans, true, false},
      {"VexlorNotoSansCJKsc-Regular.otf", kSans, false, false},
      {"VexlorNotoSerifCJKsc-Bold.otf", kSerif, true, false},
      {"VexlorNotoSerifCJKsc-Regular.otf", kSerif, false, false},
  };
  QStringList expectedFiles;
  for (const Expected& face : faces) expectedFiles << QString::fromLatin1(face.File);
  EXPECT_EQ(QDir(QStringLiteral(":/fonts")).entryList(QDir::Files, QDir::Name).join(u' ').toStdString(),
            expectedFiles.join(u' ').toStdString());

  const QStringList families = QFontDatabase::families();
  for (const Expected& face : faces) {
    SCOPED_TRACE(face.File);
    QFile file(QStringLiteral(":/fonts/") + QString::fromLatin1(face.File));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont raw(file.readAll(), 12);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName().toStdString(), face.Family.toStdString());
    EXPECT_EQ(raw.weight() >= QFont::Bold, face.Bold);
    EXPECT_EQ(raw.style() != QFont::StyleNormal, face.Italic);
    EXPECT_TRUE(families.contains(face.Family)) << "not registered by RegisterEmbeddedFonts";
  }
}

TEST(FontMapping, EachFontNameOfTheFormsGetsItsFaceSizeAndStyle) {
  struct Case {
    TFont Font;
    QStringList Families;
  };
  const Case cases[] = {
      {{"Tahoma", 11}, {kCondensed, kSans}},
      {{"Tahoma", 11, clWhite, fsBold}, {kCondensed, kSans}},
      {{"tahoma", 11}, {kCondensed, kSans}},
      {{"宋体", 12}, {kSerif, kSans}},
      {{"宋体", 32, clBlack, fsBold}, {kSerif, kSans}},
      {{"微软雅黑", 24, clBlue, fsBold}, {kSans}},
      {{"黑体", 21}, {kSans}},
      {{"Bodoni MT Black", 24, 14581065, fsBold | fsItalic}, {kDidone, kSerif}},
      {{"Arial", 13, clBlack, fsUnderline}, {kCondensed, kSans}},  // unknown: as Tahoma
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Font.Name + " " + std::to_string(c.Font.Height));
    const QFont font = ToQFont(c.Font);
    EXPECT_EQ(font.families().join(u',').toStdString(), c.Families.join(u',').toStdString());
    EXPECT_EQ(font.pixelSize(), c.Font.Height);
    EXPECT_EQ(font.bold(), bool(c.Font.Style & fsBold));
    EXPECT_EQ(font.italic(), bool(c.Font.Style & fsItalic));
    EXPECT_EQ(font.underline(), bool(c.Font.Style & fsUnderline));
    const QFontInfo matched(font);
    EXPECT_EQ(matched.family().toStdString(), c.Families.first().toStdString());
    EXPECT_EQ(matched.bold(), font.bold());
    EXPECT_EQ(matched.italic(), font.italic());
  }
}

// The same faces installed on the machine under their usual names must never stand in:
// the matched face is the subset, which lacks characters the program never shows.
TEST(FontMapping, MatchesTheEmbeddedSubsetNotAnInstalledFace) {
  const QSet<char32_t> shown = LiteralCharacters({QStringLiteral("forms"), QStringLiteral("platform")});
  char32_t unshown = 0;
  for (char32_t candidate : U"鑫龘蠢镶") {
    if (candidate && !shown.contains(candidate)) {
      unshown = candidate;
      break;
    }
  }
  ASSERT_NE(unshown, 0u);
  for (const char* name : {"Tahoma", "宋体", "微软雅黑", "黑体"}) {
    for (TFontStyles style : {0, int(fsBold)}) {
      SCOPED_TRACE(std::string(name) + (style ? " bold" : ""));
      QFont font = ToQFont(TFont{name, 16, clBlack, style});
      font.setFamilies({font.families().last()});  // the CJK face, which the machine also has
      const QRawFont raw = QRawFont::fromFont(font);
      EXPECT_TRUE(raw.familyName().startsWith(QStringLiteral("Vexlor "))) << raw.familyName().toStdString();
      EXPECT_TRUE(raw.supportsCharacter(U'班'));
      EXPECT_FALSE(raw.supportsCharacter(unshown)) << "an installed face was matched";
    }
  }
}

// Texts not tied to a control (message boxes, window captions) are drawn in the Tahoma
// mapping or the message box face; both fall back to the embedded CJK sans.
TEST(TextCoverage, EveryStringLiteralOfTheProgramIsCoveredByTheDefaultFaces) {
  const QSet<char32_t> shown = LiteralCharacters({QStringLiteral("forms"), QStringLiteral("platform")});
  ASSERT_TRUE(shown.contains(U'班')) << "no sources found under VEXLOR_SOURCE_DIR";
  Coverage coverage;
  const QFont tahoma = ToQFont(TFont{});
  QStringList missing;
  for (char32_t c : shown)
    if (!coverage.Covers(tahoma, c)) missing << Describe(c);
  EXPECT_TRUE(missing.isEmpty()) << "run tools/fonts/subset_fonts.py; missing: " << missing.join(", ").toStdString();
}

// Every caption (and every text box's shown text) against the font its control draws with;
// menu items against the font of their menu.
TEST(TextCoverage, EveryControlOfEveryWindowIsCoveredByItsOwnFont) {
  using Factory = std::function<TForm*()>;
  const std::pair<const char*, Factory> forms[] = {
      {"登录", [] { return TForm::Create<TFM登录>(Application); }},
      {"主窗口", [] { return TForm::Create<TFM主窗口>(Application); }},
      {"新建任务", [] { return TForm::Create<TFM新建任务>(Application); }},
      {"导入名单进度窗", [] { return TForm::Create<TFM导入名单进度窗>(Application); }},
      {"分班进度窗", [] { return TForm::Create<TFM分班进度窗>(Application); }},
      {"导出结果进度窗", [] { return TForm::Create<TFM导出结果进度窗>(Application); }},
      {"结果Excel", [] { return TForm::Create<TFM结果Excel>(Application); }},
  };
  Coverage coverage;
  for (const auto& [unit, create] : forms) {
    SCOPED_TRACE(unit);
    std::unique_ptr<TForm> form(create());
    int texts = 0;
    for (const TControl* control : harness::AllControls(form.get())) {
      QStringList shownTexts{QString::fromStdString(control->Caption())};
      if (auto* edit = dynamic_cast<const TRzEdit*>(control)) shownTexts << QString::fromStdString(edit->DisplayText());
      for (const QString& text : shownTexts) {
        if (text.isEmpty()) continue;
        ++texts;
        const QStringList missing = coverage.Missing(ToQFont(control->Font()), text);
        EXPECT_TRUE(missing.isEmpty()) << control->Name() << " \"" << text.toStdString() << "\" in "
                                       << control->Font().Name << ": " << missing.join(", ").toStdString();
      }
    }
    for (const TComponent* component : form->Components()) {
      auto* menu = dynamic_cast<const TPopupMenu*>(component);
      if (!menu) continue;
      for (const TMenuItem* item : menu->Items()) {
        ++texts;
        const QString caption = QString::fromStdString(item->Caption());
        EXPECT_TRUE(coverage.Missing(menu->Menu()->font(), caption).isEmpty()) << item->Name();
      }
    }
    EXPECT_GT(texts, 0) << "no texts found";
  }
}

// ---------------------------------------------------------------------------------------------
// Where text lands: the named face puts its baseline one ascent below the top of its text cell,
// the cell's top being the label's top (for a glow label, the top of the room inside the halo).
// The stand-in glyph keeps its own height above that baseline; it lands within a pixel of where
// the published ascent puts it (宋体 and 黑体 stand-ins a fraction lower: see the font map).

// The first device row inside ADeviceRect with a pixel more than about a third covered by ink:
// dark ink on a light ground, or light ink on a dark one; -1 when there is none.
int FirstInkRow(const QImage& AImage, const QRect& ADeviceRect, bool ALightInk) {
  for (int y = std::max(0, ADeviceRect.top()); y <= std::min(AImage.height() - 1, ADeviceRect.bottom()); ++y)
    for (int x = std::max(0, ADeviceRect.left()); x <= std::min(AImage.width() - 1, ADeviceRect.right()); ++x) {
      const QColor c = AImage.pixelColor(x, y);
      if (ALightInk ? std::min({c.red(), c.green(), c.blue()}) > 95 : std::max({c.red(), c.green(), c.blue()}) < 160)
        return y;
    }
  return -1;
}

constexpr int kBaseline = 100;

// AText in the stand-in face of AFont, dark on white, with its baseline at logical row kBaseline.
QImage TextOnBaseline(const TFont& AFont, const QString& AText, qreal ARatio) {
  QImage image(QSize(800, 160) * ARatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ARatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(ToQFont(AFont));
  painter.setPen(Qt::black);
  painter.drawText(QPoint(10, kBaseline), AText);
  return image;
}

// How far the stand-in's ink of AText rises above its baseline, in device pixels.
int InkAboveBaseline(const TFont& AFont, const QString& AText, qreal ARatio) {
  const QImage text = TextOnBaseline(AFont, AText, ARatio);
  return qRound(kBaseline * ARatio) - FirstInkRow(text, text.rect(), false);
}

struct TextForm : TForm {
  explicit TextForm(TColor AColor) : TForm(Application, "TextForm") {
    SetClientSize(420, 200);
    SetColor(AColor);
  }
};

TEST(TextPlacement, GlyphTopsLandOneNamedAscentBelowTheCellTop) {
  struct Case {
    const char* Face;
    int Height;
    TFontStyles Style;
    double Ascent;  // the named face's published ascent, in em
    const char* Text;
    bool Glow;
  };
  const Case cases[] = {
      {"微软雅黑", 29, fsBold, 1.06, "朗岳分班示范", false},
      {"微软雅黑", 16, fsBold, 1.06, "LangyueFB2014DEMO", false},
      {"微软雅黑", 32, fsBold, 1.06, "点这儿->", true},
      {"微软雅黑", 12, 0, 1.06, "名单文件", false},
      {"宋体", 13, fsBold, 0.86, "热线:(0)00012345678", false},
      {"宋体", 12, 0, 0.86, "帐号", false},
      {"黑体", 21, 0, 0.86, "朗岳分班示范-系统登录", false},
      {"黑体", 12, 0, 0.86, "均衡分班  公平起点", false},
      {"Tahoma", 11, 0, 1.00, "Tahoma 11", false},
      {"Tahoma", 11, fsBold, 1.00, "Export", false},
  };
  constexpr int Top = 40;
  for (const qreal ratio : {1.0, 2.0}) {
    for (const Case& c : cases) {
      const TFont font{c.Face, c.Height, c.Glow ? clWhite : clBlack, c.Style};
      SCOPED_TRACE(std::string(c.Face) + " " + std::to_string(c.Height) + " " + c.Text + " at " +
                   std::to_string(int(ratio)) + "x");
      // A glow label on a ground of its halo's colour: only its white text shows.
      TextForm form(c.Glow ? clBlack : clWhite);
      TControl* label = nullptr;
      int cellTop = Top;
      if (c.Glow) {
        auto* glow = new TsLabelFX(&form, "Glow");
        glow->SetShadowColor(clBlack);
        label = glow;
        cellTop += 19;
      } else {
        auto* plain = new TRzLabel(&form, "Label");
        plain->SetTransparent(true);
        label = plain;
      }
      label->SetBounds(10, Top, 400, c.Glow ? 100 : c.Height * 2);
      label->SetCaption(c.Text);
      label->SetFont(font);
      form.Show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
      const QImage grab = harness::Grab(form.Widget(), ratio);
      const int measured = FirstInkRow(grab, QRect(QPoint(10, 0) * ratio, QSize(400, 200) * ratio), c.Glow);
      const double expected =
          (cellTop + c.Ascent * c.Height) * ratio - InkAboveBaseline(font, QString::fromUtf8(c.Text), ratio);
      EXPECT_NEAR(measured, expected, ratio) << "first ink row " << measured << ", expected about " << expected;
      form.Hide();
    }
  }
}

// The rows measured against the original windows: the first row of each text's ink, in window
// coordinates, from a grab of the label alone (its text over nothing but its shadow or halo).
TEST(TextPlacement, TheWindowsTextsStartOnTheRowsOfTheOriginal) {
  struct Row {
    const char* Label;
    int Row;
  };
  struct Window {
    std::function<TForm*()> Create;
    std::vector<Row> Rows;
  };
  const Window windows[] = {
      {[] { return TForm::Create<TFM主窗口>(nullptr); },
       {{"lbCHTopic", 21}, {"lbENTopic", 60}, {"指示1", 27}, {"指示3", 27}}},
      {[] { return TForm::Create<TFM结果Excel>(nullptr); }, {{"指示2", 566}}},
      // Defined 21 rows above the window: its text used to be cut off by the window's top edge.
      {[] { return TForm::Create<TFM新建任务>(nullptr); }, {{"指示1", 4}}},
  };
  for (const Window& window : windows) {
    const std::unique_ptr<TForm> form(window.Create());
    form->Show();
    for (const Row& expected : window.Rows) {
      SCOPED_TRACE(form->Name() + "." + expected.Label);
      TControl* label = harness::FindControl(form.get(), expected.Label);
      ASSERT_NE(label, nullptr);
      label->SetVisible(true);
      QImage grab(label->Widget()->size(), QImage::Format_ARGB32_Premultiplied);
      grab.fill(Qt::transparent);
      label->Widget()->render(&grab, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
      const bool glow = dynamic_cast<TsLabelFX*>(label) != nullptr;
      int first = -1;
      for (int y = 0; y < grab.height() && first < 0; ++y)
        for (int x = 0; x < grab.width() && first < 0; ++x) {
          const QColor c = grab.pixelColor(x, y);
          // Glow: the white text, not its blue halo; otherwise anything the label paints.
          if (glow ? c.alpha() > 200 && std::min({c.red(), c.green(), c.blue()}) > 200 : c.alpha() > 128) first = y;
        }
      ASSERT_GE(first, 0) << "no ink";
      const int row = label->Widget()->mapTo(label->Widget()->window(), QPoint(0, first)).y();
      EXPECT_NEAR(row, expected.Row, 1);
      EXPECT_GE(row, 0) << "cut off by the window's top edge";
    }
  }
}

}  // namespace
