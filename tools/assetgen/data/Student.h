// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

// One row of the invented 2014 intake roster.
struct Student {
  int Row = 0;  // 1-based position in the imported workbook
  QString Name;
  QString Pinyin;
  bool Female = false;
  int Chinese = 0, Math = 0, English = 0;  // 0..150 each
  int PresetClass = 0;  // 0: none, else 1..6
  bool Boarder = false;
  QString School;  // previous school
  QString Number;  // student number
  QString IdCard;  // masked identity number
  int PlacedClass = 0;  // 1..6 once placed
  int Rank = 0;  // 1-based rank by total in the whole intake

  int Total() const { return Chinese + Math + English; }
  QString Gender() const { return Female ? QStringLiteral("女") : QStringLiteral("男"); }
};
