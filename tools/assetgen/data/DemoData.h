// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "ClassStatistics.h"
#include "Roster.h"

// The one data set every screenshot shows: the roster, placed, and its class figures.
class DemoData {
public:
  DemoData();

  const Roster& Students() const { return roster_; }
  const ClassStatistics& Statistics() const { return statistics_; }
  // Students of class AClass (1..6), best total first.
  std::vector<const Student*> ClassList(int AClass) const;

private:
  Roster roster_;
  ClassStatistics statistics_;
};
