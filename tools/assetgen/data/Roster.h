// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <vector>

#include "Student.h"

// The invented 2014 intake: names, genders, scores, preset classes and the other roster
// columns, made from a fixed seed. Every picture that shows students reads this one list.
class Roster {
public:
  static constexpr int kClassCount = 6;
  static constexpr int kStudentCount = 302;

  // Builds the roster (not yet placed).
  static Roster Generate();

  const std::vector<Student>& Students() const { return students_; }
  std::vector<Student>& Students() { return students_; }
  int Boys() const;
  int Girls() const;
  int PresetCount() const;
  // Pairs of rows (1-based) whose names read the same.
  std::vector<std::pair<int, int>> SameSoundingPairs() const;

  static const QString& WorkbookName();

private:
  std::vector<Student> students_;
};
