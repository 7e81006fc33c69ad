// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QFont>
#include <QString>

// The faces every picture draws with, loaded by file path so that the output never depends on
// what else the machine has installed.
class FontBook {
public:
  // Loads every face; false with a message naming the first missing file or family.
  static bool Load(QString* AError);

  // Chinese UI face (the product's dialogs and grids).
  static QFont Ui(qreal APixels, bool ABold = false);
  // Heavy display face for headlines ("黑体" stand-in).
  static QFont Hei(qreal APixels);
  // Serif CJK face ("宋体" stand-in, printed tables and spreadsheet cells).
  static QFont Song(qreal APixels, bool ABold = false);
  // Latin sans face for glyph letters and digits on icons.
  static QFont Latin(qreal APixels, bool ABold = false);
  static QFont LatinCondensed(qreal APixels, bool ABold = false);
};
