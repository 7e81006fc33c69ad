// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <vector>

// Common Chinese surnames and given-name characters with their reading, so that invented names
// look ordinary and every name has a pinyin reading.
class NameTable {
public:
  struct Entry {
    const char* Character;  // one Han character, UTF-8
    const char* Pinyin;  // toneless reading
    int Weight;  // relative frequency
  };

  static const std::vector<Entry>& Surnames();
  static const std::vector<Entry>& BoyCharacters();
  static const std::vector<Entry>& GirlCharacters();
  // Characters both boys and girls are commonly named with.
  static const std::vector<Entry>& SharedCharacters();

  // Toneless reading, syllables separated by spaces ("zhang zi han"); aborts on a character the
  // table does not know, so that a missing reading cannot slip into a picture.
  static QString Pinyin(const QString& AName);
  // Names of well-known people the generator must not produce by chance.
  static bool IsReserved(const QString& AName);
};
