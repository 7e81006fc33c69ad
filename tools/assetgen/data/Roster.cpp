// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Roster.h"

#include <QSet>
#include <algorithm>

#include "NameTable.h"
#include "SplitMix64.h"

namespace {

// Invents the whole intake from a fixed seed, so each run gives the same roster. Generate fills
// the students row by row, taking names from NameTable by way of Pool, Pick and InventName and
// marks from Score. Presets and ranks are added once all rows exist, as ranks need all totals.
// Students stay in row order, so Row - 1 is the index of a student, and Placement relies on that.
const NameTable::Entry& Pick(SplitMix64& ARandom, const std::vector<const NameTable::Entry*>& AEntries) {
  int total = 0;
  for (const auto* entry : AEntries) total += entry->Weight;
  // With weights 6, 3 and 4, a roll of 7 becomes 1 after the first entry and -2 after the second,
  // which is picked.
  int roll = ARandom.Below(total);
  for (const auto* entry : AEntries) {
    roll -= entry->Weight;
    if (roll < 0) return *entry;
  }
  return *AEntries.back();
}

// The pointers lead into NameTable's static lists, so the pools stay valid.
std::vector<const NameTable::Entry*> Pool(std::initializer_list<const std::vector<NameTable::Entry>*> ALists) {
  std::vector<const NameTable::Entry*> pool;
  for (const auto* list : ALists)
    for (const auto& entry : *list) pool.push_back(&entry);
  return pool;
}

QString InventName(SplitMix64& ARandom, bool AFemale) {
  static const auto surnames = Pool({&NameTable::Surnames()});
  static const auto boyFirst = Pool({&NameTable::BoyCharacters(), &NameTable::SharedCharacters()});
  static const auto girlFirst = Pool({&NameTable::GirlCharacters(), &NameTable::SharedCharacters()});
  static const auto boySecond = Pool({&NameTable::BoyCharacters()});
  static const auto girlSecond = Pool({&NameTable::GirlCharacters()});
  const QString surname = QString::fromUtf8(Pick(ARandom, surnames).Character);
  const QString first = QString::fromUtf8(Pick(ARandom, AFemale ? girlFirst : boyFirst).Character);
  // Drawn even when the name ends up short. It is then the one kept, so a single-character given
  // name comes from the boys' or girls' list, not the shared one.
  const QString second = QString::fromUtf8(Pick(ARandom, AFemale ? girlSecond : boySecond).Character);
  // Single-character given names are less common in this intake; doubled characters are fine.
  if (ARandom.Chance(0.12)) return surname + second;
  return surname + first + second;
}

// The squares of 0.78 and 0.62 add up to about 1, so inputs of unit spread give marks of about
// ASpread. Mean 96, spread 24, ability 1 and noise 0 give 114.72, rounded to 115.
int Score(double AMean, double ASpread, double AAbility, double ANoise) {
  const double value = AMean + ASpread * (0.78 * AAbility + 0.62 * ANoise);
  return std::clamp(static_cast<int>(value + 0.5), 31, 148);
}

// Invented lower-secondary schools of the district.
const QStringList& Schools() {
  static const QStringList schools = {
      QStringLiteral("城关中学"), QStringLiteral("东湖中学"), QStringLiteral("实验初中"), QStringLiteral("南苑中学"),
      QStringLiteral("青石中学"), QStringLiteral("红旗中学"), QStringLiteral("西河中学"), QStringLiteral("育英学校")};
  return schools;
}

// Row counts from 1. The characters must be in NameTable, or Pinyin aborts.
struct FixedName {
  int Row;
  const char* Name;
  bool Female;
};

// Same-sounding names, placed where the import screenshots show them.
constexpr FixedName kSameSounding[] = {
    {4, "张子涵", true},  {9, "张梓涵", true},    {7, "李佳怡", true},
    {11, "李嘉怡", true}, {121, "王宇轩", false}, {207, "王雨轩", false},
};

struct Preset {
  int Row;
  int Class;
};

// Students the school has already assigned (e.g. by a parent's request).
constexpr Preset kPresets[] = {{3, 3}, {10, 1}, {48, 5}, {89, 2}, {151, 6}, {234, 4}, {272, 3}};

}  // namespace

const QString& Roster::WorkbookName() {
  static const QString name = QStringLiteral("2014级新生名单.xls");
  return name;
}

Roster Roster::Generate() {
  // Adding, removing or reordering a draw changes what all later draws yield.
  SplitMix64 random(20140901);
  Roster roster;
  QSet<QString> used;
  // Taken up front, so an early row cannot invent a name fixed for a later one.
  for (const FixedName& fixed : kSameSounding) used.insert(QString::fromUtf8(fixed.Name));

  for (int row = 1; row <= kStudentCount; ++row) {
    Student student;
    student.Row = row;
    student.Female = random.Chance(0.49);
    const auto fixed = std::find_if(std::begin(kSameSounding), std::end(kSameSounding),
                                    [row](const FixedName& AFixed) { return AFixed.Row == row; });
    if (fixed != std::end(kSameSounding)) {
      // Replaces the sex drawn above, before the marks depend on it.
      student.Female = fixed->Female;
      student.Name = QString::fromUtf8(fixed->Name);
    } else {
      do student.Name = InventName(random, student.Female);
      while (used.contains(student.Name) || NameTable::IsReserved(student.Name));
      used.insert(student.Name);
    }
    student.Pinyin = NameTable::Pinyin(student.Name);

    // One ability drives all three subjects; girls lead a little in languages, boys in maths.
    const double ability = random.Normal();
    // Girls' means become 106.5, 93.5 and 102, boys' 101.5, 98.5 and 96.
    const double lean = student.Female ? 1.0 : -1.0;
    student.Chinese = Score(104 + 2.5 * lean, 13, ability, random.Normal());
    student.Math = Score(96 - 2.5 * lean, 24, ability, random.Normal());
    student.English = Score(99 + 3.0 * lean, 21, ability, random.Normal());

    student.Boarder = random.Chance(0.36);
    const int schoolRoll = random.Below(100);
    // Rolls 0 to 21, 22 to 37 and 38 to 51 give the first three schools; the rest spread over
    // indices 3 to 7, so 53 gives 6.
    student.School = Schools().at(schoolRoll < 22 ? 0 : schoolRoll < 38 ? 1 : schoolRoll < 52 ? 2 : 3 + schoolRoll % 5);
    student.Number = QStringLiteral("1401%1").arg(row, 3, 10, QLatin1Char('0'));
    // Region 000000 does not exist and the sequence part is masked: no real identity number.
    const int month = 1 + random.Below(12);
    // Stopping at 28 keeps the day valid in any month.
    const int day = 1 + random.Below(28);
    // Makes the births span twelve months, from September 1998 to August 1999.
    const int year = month >= 9 ? 1998 : 1999;
    student.IdCard = QStringLiteral("000000%1%2%3****")
                         .arg(year)
                         .arg(month, 2, 10, QLatin1Char('0'))
                         .arg(day, 2, 10, QLatin1Char('0'));
    roster.students_.push_back(student);
  }
  for (const Preset& preset : kPresets) roster.students_.at(preset.Row - 1).PresetClass = preset.Class;

  std::vector<Student*> byTotal;
  // Pointers are taken only now that the vector has stopped growing, and sorting them leaves the
  // students in row order.
  for (Student& student : roster.students_) byTotal.push_back(&student);
  std::stable_sort(byTotal.begin(), byTotal.end(), [](const Student* A, const Student* B) {
    if (A->Total() != B->Total()) return A->Total() > B->Total();
    // Equal totals are ordered by maths; if that ties too, the stable sort keeps row order.
    return A->Math > B->Math;
  });
  // Ranks run from 1 without gaps or ties, so a band of 50 ranks holds exactly 50 students.
  for (std::size_t i = 0; i < byTotal.size(); ++i) byTotal[i]->Rank = static_cast<int>(i) + 1;
  return roster;
}

int Roster::Boys() const {
  return static_cast<int>(
      std::count_if(students_.begin(), students_.end(), [](const Student& S) { return !S.Female; }));
}

int Roster::Girls() const { return static_cast<int>(students_.size()) - Boys(); }

int Roster::PresetCount() const {
  return static_cast<int>(
      std::count_if(students_.begin(), students_.end(), [](const Student& S) { return S.PresetClass != 0; }));
}

// Compares whole readings and lists each pair once, lower row first. Three names that sound alike
// give three pairs.
std::vector<std::pair<int, int>> Roster::SameSoundingPairs() const {
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < students_.size(); ++i)
    for (std::size_t j = i + 1; j < students_.size(); ++j)
      if (students_[i].Pinyin == students_[j].Pinyin) pairs.emplace_back(students_[i].Row, students_[j].Row);
  return pairs;
}
