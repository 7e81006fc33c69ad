// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StyleDefinition.h"

#include <QStringList>

namespace {

// Names by system colour index; index 25 has none on the original platform.
constexpr const char* kColorNames[StyleDefinition::kSystemColorCount] = {"ScrollBar",
                                                                         "Background",
                                                                         "ActiveCaption",
                                                                         "InactiveCaption",
                                                                         "Menu",
                                                                         "Window",
                                                                         "WindowFrame",
                                                                         "MenuText",
                                                                         "WindowText",
                                                                         "CaptionText",
                                                                         "ActiveBorder",
                                                                         "InactiveBorder",
                                                                         "AppWorkSpace",
                                                                         "Highlight",
                                                                         "HighlightText",
                                                                         "BtnFace",
                                                                         "BtnShadow",
                                                                         "GrayText",
                                                                         "BtnText",
                                                                         "InactiveCaptionText",
                                                                         "BtnHighlight",
                                                                         "3DDkShadow",
                                                                         "3DLight",
                                                                         "InfoText",
                                                                         "InfoBk",
                                                                         nullptr,
                                                                         "HotLight",
                                                                         "GradientActiveCaption",
                                                                         "GradientInactiveCaption",
                                                                         "MenuHighlight",
                                                                         "MenuBar"};

// The original platform's stock colours, so unstyled windows look as they would there.
constexpr QRgb kDefaultColors[StyleDefinition::kSystemColorCount] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

// A linear search that ignores case: "btnface" gives 15. The null entry at index 25 is skipped, so
// no name leads to that colour, and an unknown name gives -1, which the caller must check before
// indexing.
int ColorIndex(const QString& AName) {
  for (int i = 0; i < StyleDefinition::kSystemColorCount; ++i) {
    if (kColorNames[i] && AName.compare(QLatin1String(kColorNames[i]), Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// "#RRGGBB" and nothing else. (A regular expression would pull a whole engine into memory for
// this one check.)
bool IsHexColor(const QString& AValue) {
  // The length is tested first, so an empty value is never indexed. QColor would also take "red"
  // or the short "#F00"; both fail here.
  if (AValue.size() != 7 || AValue[0] != QLatin1Char('#')) return false;
  for (qsizetype i = 1; i < AValue.size(); ++i) {
    const char16_t c = AValue[i].unicode();
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

}  // namespace

const StyleDefinition::ColorTable& StyleDefinition::DefaultColors() {
  static const ColorTable table = [] {
    ColorTable colors;
    // The default values carry no alpha byte. QColor::fromRgb ignores alpha and makes each colour
    // opaque, where fromRgba would make them all transparent.
    for (int i = 0; i < kSystemColorCount; ++i) colors[i] = QColor::fromRgb(kDefaultColors[i]);
    return colors;
  }();
  return table;
}

// Section names and the Name key must match in case, colour names need not. When a key is given
// twice, the later value wins.
std::optional<StyleDefinition> StyleDefinition::Parse(const QString& AText) {
  StyleDefinition style;
  QString section;
  const QStringList lines = AText.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Trimming also removes the carriage return that a file with CRLF line ends leaves after the
    // split.
    const QString line = lines[i].trimmed();
    // A semicolon starts a comment only at the beginning of a line; after a value it is part of
    // that value.
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2);
      if (section == QLatin1String("StyleSheet")) {
        // The sheet is joined from the untrimmed lines, so its indentation stays, and lines in it
        // that start with a semicolon or look like a section are plain text. Only the two ends of
        // the whole are trimmed. Leaving the loop still leads to the name check at the end.
        style.styleSheet_ = lines.mid(i + 1).join(QLatin1Char('\n')).trimmed();
        break;
      }
      if (section != QLatin1String("Style") && section != QLatin1String("SystemColors")) return std::nullopt;
      continue;
    }
    // Only the first equals sign divides the line: "Name=A=B" gives the name "A=B".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) return std::nullopt;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (section == QLatin1String("Style")) {
      if (key == QLatin1String("Name")) style.name_ = value;
    } else if (section == QLatin1String("SystemColors")) {
      const int index = ColorIndex(key);
      // The index is checked before it is used below, and the value before QColor reads it, so
      // neither a -1 nor an invalid colour gets into the table.
      if (index < 0 || !IsHexColor(value)) return std::nullopt;
      style.colors_[index] = QColor(value);
    } else {
      // Reached only by a key that stands before the first section, since an unknown section has
      // already ended the parse at its header.
      return std::nullopt;
    }
  }
  // Checked after the loop because the name may come after the colours. An empty "Name=" counts as
  // no name.
  if (style.name_.isEmpty()) return std::nullopt;
  return style;
}

QPalette StyleDefinition::Palette() const {
  // Each name used below must be in kColorNames: for an unknown one ColorIndex gives -1, which
  // would read outside the table.
  auto color = [this](const char* AName) { return colors_[ColorIndex(QLatin1String(AName))]; };
  QPalette palette;
  // The two meanings of "Window" differ: Qt's Window role is the general background and takes
  // BtnFace, while the system colour Window is the background of text fields and lists and goes to
  // Base.
  palette.setColor(QPalette::Window, color("BtnFace"));
  palette.setColor(QPalette::WindowText, color("WindowText"));
  palette.setColor(QPalette::Base, color("Window"));
  palette.setColor(QPalette::AlternateBase, color("3DLight"));
  palette.setColor(QPalette::Text, color("WindowText"));
  palette.setColor(QPalette::Button, color("BtnFace"));
  palette.setColor(QPalette::ButtonText, color("BtnText"));
  palette.setColor(QPalette::Light, color("BtnHighlight"));
  palette.setColor(QPalette::Midlight, color("3DLight"));
  // Mid and Dark share BtnShadow, as the table has a single colour between the face and the
  // darkest shadow.
  palette.setColor(QPalette::Mid, color("BtnShadow"));
  palette.setColor(QPalette::Dark, color("BtnShadow"));
  palette.setColor(QPalette::Shadow, color("3DDkShadow"));
  palette.setColor(QPalette::Highlight, color("Highlight"));
  palette.setColor(QPalette::HighlightedText, color("HighlightText"));
  palette.setColor(QPalette::ToolTipBase, color("InfoBk"));
  palette.setColor(QPalette::ToolTipText, color("InfoText"));
  palette.setColor(QPalette::Link, color("HotLight"));
  palette.setColor(QPalette::PlaceholderText, color("GrayText"));
  // This must follow the calls above: setColor without a group sets the role for all groups, the
  // disabled one included, and would overwrite the grey.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, color("GrayText"));
  return palette;
}
