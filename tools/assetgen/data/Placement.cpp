// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <algorithm>
#include <array>

namespace {

// Seats each student in a class in two stages and can check the result. Place first seats the
// presets and deals out the others by rank, which fixes the class sizes. It then swaps students
// between classes as long as that lowers a cost made of Deviation and a penalty for same-sounding
// names. A Tally per class keeps the running sums, so a swap is judged without recounting the
// class. Swaps go one for one and skip presets, so the sizes and presets set in the first stage
// survive the second.
constexpr int kClasses = Roster::kClassCount;
// Keep equal to ClassStatistics::kBand, or the swaps would even out other bands than the
// statistics show.
constexpr int kBand = 50;  // "top 50" and "bottom 50" of the intake

// Running sums of one class.
struct Tally {
  std::array<double, 4> Sums{};  // Chinese, maths, English, total
  double Girls = 0, Boarders = 0, Top = 0, Bottom = 0;
  int Size = 0;

  // ASign is +1 to add a student and -1 to take the same amounts out again.
  void Add(const Student& AStudent, int AStudentCount, int ASign) {
    Sums[0] += ASign * AStudent.Chinese;
    Sums[1] += ASign * AStudent.Math;
    Sums[2] += ASign * AStudent.English;
    Sums[3] += ASign * AStudent.Total();
    Girls += ASign * (AStudent.Female ? 1 : 0);
    Boarders += ASign * (AStudent.Boarder ? 1 : 0);
    Top += ASign * (AStudent.Rank <= kBand ? 1 : 0);
    Bottom += ASign * (AStudent.Rank > AStudentCount - kBand ? 1 : 0);
    Size += ASign;
  }
};

// Means follows the order of Tally::Sums; the shares are fractions of the intake.
struct Targets {
  std::array<double, 4> Means{};
  double GirlShare = 0, BoarderShare = 0, BandShare = 0;
};

// How far one class is from the intake as a whole: squared mean deviations in points, squared
// count deviations weighted so that one student too many weighs like a fifth of a point.
double Deviation(const Tally& ATally, const Targets& ATargets) {
  double cost = 0;
  for (int k = 0; k < 4; ++k) {
    const double d = ATally.Sums[k] / ATally.Size - ATargets.Means[k];
    // Being 2 points off costs 4 in a subject but 2 in the total.
    cost += (k == 3 ? 0.5 : 1.0) * d * d;
  }
  const auto count = [&](double AValue, double AShare) {
    // In a class of 50 with a girl share of 0.49, 24.5 girls are expected, so 27 cost 0.2 * 2.5 *
    // 2.5 = 1.25.
    const double d = AValue - AShare * ATally.Size;
    return 0.2 * d * d;
  };
  cost += count(ATally.Girls, ATargets.GirlShare) + count(ATally.Boarders, ATargets.BoarderShare) +
          count(ATally.Top, ATargets.BandShare) + count(ATally.Bottom, ATargets.BandShare);
  return cost;
}

}  // namespace

// Reports the first problem found. The range check comes first because PlacedClass then indexes
// sizes, whose slot 0 stays unused.
QString Placement::Violation(const Roster& ARoster) {
  const auto& students = ARoster.Students();
  std::array<int, kClasses + 1> sizes{};
  for (const Student& student : students) {
    if (student.PlacedClass < 1 || student.PlacedClass > kClasses)
      return QStringLiteral("row %1 not placed").arg(student.Row);
    if (student.PresetClass && student.PresetClass != student.PlacedClass)
      return QStringLiteral("row %1 left its preset class").arg(student.Row);
    ++sizes[student.PlacedClass];
  }
  for (int c = 1; c <= kClasses; ++c)
    if (sizes[c] != ClassSize(c, static_cast<int>(students.size())))
      return QStringLiteral("class %1 has %2 students").arg(c).arg(sizes[c]);
  return QString();
}

// With 6 classes, 302 students give 50 each and one more to classes 1 and 2.
int Placement::ClassSize(int AClass, int AStudentCount) {
  return AStudentCount / kClasses + (AClass <= AStudentCount % kClasses ? 1 : 0);
}

void Placement::Place(Roster& ARoster) {
  std::vector<Student>& students = ARoster.Students();
  const int count = static_cast<int>(students.size());

  // Serpentine by rank over the classes that still have room; presets are seated first.
  std::array<int, kClasses + 1> seated{};
  // Presets must not overfill a class: the dealing loop below needs a free seat for each remaining
  // student.
  for (Student& student : students)
    if (student.PresetClass) {
      student.PlacedClass = student.PresetClass;
      ++seated[student.PresetClass];
    }
  std::vector<Student*> byRank;
  for (Student& student : students)
    if (!student.PresetClass) byRank.push_back(&student);
  std::sort(byRank.begin(), byRank.end(), [](const Student* A, const Student* B) { return A->Rank < B->Rank; });
  int step = 0;
  for (Student* student : byRank) {
    int cls = 0;
    do {
      // Even rounds run from class 1 to 6, odd rounds back: step 7 is round 1, position 1, so
      // class 5. A full class still uses up its step.
      const int round = step / kClasses, position = step % kClasses;
      cls = round % 2 == 0 ? position + 1 : kClasses - position;
      ++step;
    } while (seated[cls] >= ClassSize(cls, count));
    student->PlacedClass = cls;
    ++seated[cls];
  }

  // Swaps do not change the intake, so the targets are computed once.
  Targets targets;
  for (const Student& student : students) {
    targets.Means[0] += student.Chinese;
    targets.Means[1] += student.Math;
    targets.Means[2] += student.English;
    targets.Means[3] += student.Total();
    targets.GirlShare += student.Female ? 1 : 0;
    targets.BoarderShare += student.Boarder ? 1 : 0;
  }
  for (double& mean : targets.Means) mean /= count;
  targets.GirlShare /= count;
  targets.BoarderShare /= count;
  targets.BandShare = static_cast<double>(kBand) / count;

  std::array<Tally, kClasses + 1> tallies{};
  for (const Student& student : students) tallies[student.PlacedClass].Add(student, count, +1);

  // Same-sounding partners of every student, to keep them in different classes.
  std::vector<std::vector<int>> partners(count);
  // The pairs hold row numbers from 1, while partners and students are indexed from 0.
  for (const auto& [a, b] : ARoster.SameSoundingPairs()) {
    partners[a - 1].push_back(b - 1);
    partners[b - 1].push_back(a - 1);
  }
  // AIgnored is the student being swapped out, still recorded in AClass during the trial; -1
  // ignores nobody.
  const auto clashes = [&](int AIndex, int AClass, int AIgnored) {
    int n = 0;
    for (int partner : partners[AIndex])
      if (partner != AIgnored && students[partner].PlacedClass == AClass) ++n;
    return n;
  };
  constexpr double kClashCost = 1000.0;

  // First-improvement swaps until no swap helps.
  for (int pass = 0; pass < 60; ++pass) {
    bool improved = false;
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        Student& a = students[i];
        Student& b = students[j];
        if (a.PresetClass || b.PresetClass || a.PlacedClass == b.PlacedClass) continue;
        const int ca = a.PlacedClass, cb = b.PlacedClass;
        // Only these two classes change, so comparing their costs is enough.
        const double before = Deviation(tallies[ca], targets) + Deviation(tallies[cb], targets) +
                              kClashCost * (clashes(i, ca, -1) + clashes(j, cb, -1));
        Tally ta = tallies[ca], tb = tallies[cb];
        ta.Add(a, count, -1);
        ta.Add(b, count, +1);
        tb.Add(b, count, -1);
        tb.Add(a, count, +1);
        const double after =
            Deviation(ta, targets) + Deviation(tb, targets) + kClashCost * (clashes(i, cb, j) + clashes(j, ca, i));
        // The margin keeps rounding noise from passing as a gain and prolonging the swaps.
        if (after < before - 1e-9) {
          tallies[ca] = ta;
          tallies[cb] = tb;
          // Must change together with the tallies, as clashes reads PlacedClass.
          a.PlacedClass = cb;
          b.PlacedClass = ca;
          improved = true;
        }
      }
    }
    if (!improved) break;
  }
}
