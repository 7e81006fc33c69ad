// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "Roster.h"

// Per-class figures of a placed roster, as the statistics tab and the evaluation sheet show them.
class ClassStatistics {
public:
  static constexpr int kBand = 50;  // size of the top and bottom bands of the intake

  struct Row {
    int Size = 0, Boys = 0, Girls = 0, Boarders = 0;
    double Chinese = 0, Math = 0, English = 0, Total = 0;  // means
    int Top = 0, Bottom = 0;  // students among the best / weakest kBand of the intake
  };

  explicit ClassStatistics(const Roster& ARoster);

  // Classes 1..6 at indices 0..5.
  const std::vector<Row>& Classes() const { return classes_; }
  const Row& Intake() const { return intake_; }
  // Largest, smallest and their difference over the classes, field by field.
  const Row& Highest() const { return highest_; }
  const Row& Lowest() const { return lowest_; }
  const Row& Spread() const { return spread_; }

private:
  std::vector<Row> classes_;
  Row intake_, highest_, lowest_, spread_;
};
