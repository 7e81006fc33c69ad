// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "FontBook.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Registers a fixed set of font files with Qt and builds fonts that refer to them by family name.
// Load must succeed before the fonts are used, because a QFont naming an absent family is silently
// matched to another one. The public font methods go through Make, which fixes the rendering
// settings, and add only family, weight or stretch.
struct FaceFile {
  const char* Path;
  const char* Family;
};

// Several files share one family name, and Qt picks among them by weight and stretch. Each name
// must be one that its file really registers, or Load fails.
constexpr FaceFile kFaces[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC"},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", "DejaVu Sans"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "DejaVu Sans"},
    {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "WenQuanYi Zen Hei"},
};

// Font merging is switched off here, so a character the chosen family lacks is not borrowed from
// another face.
QFont Make(const char* AFamily, qreal APixels, int AWeight) {
  QFont font{QString::fromLatin1(AFamily)};
  // Pixel sizes are whole numbers, so 12.5 becomes 13, and they do not vary with screen dpi as
  // point sizes would. A size below 0.5 rounds to 0, which Qt does not accept.
  font.setPixelSize(qRound(APixels));
  font.setWeight(static_cast<QFont::Weight>(AWeight));
  // Grey-scale antialiasing and no hinting: the same outlines at 1x and 2x, nothing taken
  // from the machine's fontconfig rendering settings.
  font.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  return font;
}

}  // namespace

bool FontBook::Load(QString* AError) {
  for (const FaceFile& face : kFaces) {
    const QString path = QString::fromLatin1(face.Path);
    // Checked separately so that an absent file and one Qt cannot parse give different messages.
    if (!QFile::exists(path)) {
      *AError = QStringLiteral("missing face %1 (install the packages in scripts/packages-test.txt)").arg(path);
      return false;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
      *AError = QStringLiteral("cannot load face %1").arg(path);
      return false;
    }
    // A .ttc collection can register several families, so the expected one only has to be among
    // them.
    if (!QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(face.Family))) {
      *AError = QStringLiteral("%1 does not hold the family %2").arg(path, QString::fromLatin1(face.Family));
      return false;
    }
  }
  return true;
}

QFont FontBook::Ui(qreal APixels, bool ABold) {
  return Make("Noto Sans CJK SC", APixels, ABold ? QFont::Bold : QFont::Normal);
}

QFont FontBook::Hei(qreal APixels) { return Make("WenQuanYi Zen Hei", APixels, QFont::Normal); }

QFont FontBook::Song(qreal APixels, bool ABold) {
  return Make("Noto Serif CJK SC", APixels, ABold ? QFont::Bold : QFont::Normal);
}

QFont FontBook::Latin(qreal APixels, bool ABold) {
  return Make("DejaVu Sans", APixels, ABold ? QFont::Bold : QFont::Normal);
}

QFont FontBook::LatinCondensed(qreal APixels, bool ABold) {
  QFont font = Latin(APixels, ABold);
  // The condensed files are registered under the same family as the normal ones, so the stretch is
  // what asks for them.
  font.setStretch(QFont::SemiCondensed);
  return font;
}
