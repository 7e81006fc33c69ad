// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ClassStatistics.h"

#include <algorithm>

namespace {

// Sums a placed roster into one row per class and one for the whole intake, then compares the
// classes. Add counts a student into a row, and the constructor calls it twice per student, for
// the class row and the intake row. Until Average runs, the score fields hold sums, not means, so
// Average must run once per row, after the last Add. Extreme and the spread read the averaged
// class rows and so come last.
void Add(ClassStatistics::Row& ARow, const Student& AStudent, int AStudentCount) {
  ++ARow.Size;
  ++(AStudent.Female ? ARow.Girls : ARow.Boys);
  ARow.Boarders += AStudent.Boarder ? 1 : 0;
  ARow.Chinese += AStudent.Chinese;
  ARow.Math += AStudent.Math;
  ARow.English += AStudent.English;
  ARow.Total += AStudent.Total();
  ARow.Top += AStudent.Rank <= ClassStatistics::kBand ? 1 : 0;
  // Of 300 students, ranks 251 to 300 count as bottom.
  ARow.Bottom += AStudent.Rank > AStudentCount - ClassStatistics::kBand ? 1 : 0;
}

void Average(ClassStatistics::Row& ARow) {
  // The row needs at least one student, as Size is the divisor.
  ARow.Chinese /= ARow.Size;
  ARow.Math /= ARow.Size;
  ARow.English /= ARow.Size;
  ARow.Total /= ARow.Size;
}

// Applies AChoose (min or max) field by field over the classes.
template <class Choose>
ClassStatistics::Row Extreme(const std::vector<ClassStatistics::Row>& AClasses, Choose AChoose) {
  // Starting from a real row matters for the minimum, which a zeroed row would hold at 0. Each
  // field is chosen on its own, so the result can mix several classes.
  ClassStatistics::Row result = AClasses.front();
  for (const auto& row : AClasses) {
    result.Size = AChoose(result.Size, row.Size);
    result.Boys = AChoose(result.Boys, row.Boys);
    result.Girls = AChoose(result.Girls, row.Girls);
    result.Boarders = AChoose(result.Boarders, row.Boarders);
    result.Chinese = AChoose(result.Chinese, row.Chinese);
    result.Math = AChoose(result.Math, row.Math);
    result.English = AChoose(result.English, row.English);
    result.Total = AChoose(result.Total, row.Total);
    result.Top = AChoose(result.Top, row.Top);
    result.Bottom = AChoose(result.Bottom, row.Bottom);
  }
  return result;
}

}  // namespace

ClassStatistics::ClassStatistics(const Roster& ARoster) : classes_(Roster::kClassCount) {
  const int count = static_cast<int>(ARoster.Students().size());
  for (const Student& student : ARoster.Students()) {
    // PlacedClass counts from 1; at() throws for an unplaced student's 0.
    Add(classes_.at(student.PlacedClass - 1), student, count);
    Add(intake_, student, count);
  }
  for (Row& row : classes_) Average(row);
  Average(intake_);
  highest_ = Extreme(classes_, [](auto A, auto B) { return std::max(A, B); });
  lowest_ = Extreme(classes_, [](auto A, auto B) { return std::min(A, B); });
  spread_.Size = highest_.Size - lowest_.Size;
  spread_.Boys = highest_.Boys - lowest_.Boys;
  spread_.Girls = highest_.Girls - lowest_.Girls;
  spread_.Boarders = highest_.Boarders - lowest_.Boarders;
  spread_.Chinese = highest_.Chinese - lowest_.Chinese;
  spread_.Math = highest_.Math - lowest_.Math;
  spread_.English = highest_.English - lowest_.English;
  spread_.Total = highest_.Total - lowest_.Total;
  spread_.Top = highest_.Top - lowest_.Top;
  spread_.Bottom = highest_.Bottom - lowest_.Bottom;
}
