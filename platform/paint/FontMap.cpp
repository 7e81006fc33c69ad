// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The forms name Windows fonts; each maps to embedded free faces (assets/fonts, made by
// tools/fonts/subset_fonts.py). Every family list ends in embedded faces only, so a character
// the first face lacks (Chinese in a Tahoma caption) comes from the embedded CJK face.
#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include "EmbeddedPages.h"
#include "FontMap.h"

namespace {

const QString kSans = QStringLiteral("Vexlor Noto Sans CJK SC");
const QString kSerif = QStringLiteral("Vexlor Noto Serif CJK SC");
const QString kCondensed = QStringLiteral("Vexlor DejaVu Sans Condensed");
const QString kDidone = QStringLiteral("Vexlor Didone");

struct FontMapping {
  const char* Name;
  QStringList Families;
  double Ascent;  // the named face's, in em: where its text cell puts the baseline
};

// Tahoma: a narrow humanist sans of Verdana's design family, as DejaVu Sans Condensed is.
// 宋体 (Song/Ming serif) and 微软雅黑 (modern sans) have their counterparts in Noto CJK;
// 黑体 (plain Hei sans) shares the Noto sans, which looks close at the sizes the forms use.
// Bodoni MT Black: GFS Didot Bold Italic is the heaviest free Didone with a true italic.
// The ascents place each stand-in's glyphs where the named face puts its own: 微软雅黑 and Tahoma
// by their published ascents (微软雅黑 sets its text much lower in the cell than the others);
// 宋体 and 黑体 publish 0.86 em, but their ideographs reach to the top of the cell, which the
// Noto ideographs, taller above the baseline, only do at 0.88 (at 0.86 the top row of an 11 or
// 12 px label would be cut off); the Didone keeps the placement it was matched by eye with.
const FontMapping kTahoma{"Tahoma", {kCondensed, kSans}, 1.00};
const FontMapping kMappings[] = {
    kTahoma,
    {"宋体", {kSerif, kSans}, 0.88},
    {"微软雅黑", {kSans}, 1.06},
    {"黑体", {kSans}, 0.88},
    {"Bodoni MT Black", {kDidone, kSerif}, 0.88},
};

const FontMapping& MappingFor(const std::string& AName) {
  const QString name = QString::fromStdString(AName);
  for (const FontMapping& mapping : kMappings) {
    if (name.compare(QString::fromUtf8(mapping.Name), Qt::CaseInsensitive) == 0) return mapping;
  }
  return kTahoma;
}

}  // namespace

void RegisterEmbeddedFonts() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Registered straight from the program's embedded bytes: from a path, the toolkit would copy
  // each face out of the resource once to register it and again whenever it loads it.
  const QDir faces(QStringLiteral(":/fonts"));
  for (const QString& file : faces.entryList(QDir::Files, QDir::Name)) {
    const QResource face(faces.filePath(file));
    if (face.compressionAlgorithm() == QResource::NoCompression)
      QFontDatabase::addApplicationFontFromData(
          QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
    else
      QFontDatabase::addApplicationFont(face.fileName());
  }
  GiveBackFacePages();
}

// Registering a face, and loading it to draw, read it from end to end; drawing more text needs
// only the glyphs not drawn yet, which are read again as they are wanted.
void GiveBackFacePages() {
  const QDir faces(QStringLiteral(":/fonts"));
  for (const QString& file : faces.entryList(QDir::Files, QDir::Name)) GiveBackPages(QResource(faces.filePath(file)));
}

QFont ToQFont(const TFont& AFont) {
  QFont font;
  font.setFamilies(MappingFor(AFont.Name).Families);
  font.setPixelSize(qMax(1, AFont.Height));
  font.setBold(AFont.Style & fsBold);
  font.setItalic(AFont.Style & fsItalic);
  font.setUnderline(AFont.Style & fsUnderline);
  // Vertical hinting snaps horizontal stems and the baseline to the pixel grid, which keeps
  // the dense horizontal strokes of 11-13 px Chinese sharp, while glyph widths stay as designed,
  // so a caption takes the same room at every scale factor.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

double EmAscent(const TFont& AFont) { return MappingFor(AFont.Name).Ascent; }
