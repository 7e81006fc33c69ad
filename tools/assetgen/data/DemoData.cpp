// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DemoData.h"

#include <algorithm>

#include "Placement.h"

namespace {
// Generates, places and checks the roster before anything reads it, ending the program if a preset
// or class size does not hold; the figures and class lists are then drawn from that one roster.
Roster PlacedRoster() {
  Roster roster = Roster::Generate();
  Placement::Place(roster);
  const QString violation = Placement::Violation(roster);
  if (!violation.isEmpty()) qFatal("placement broken: %s", qPrintable(violation));
  return roster;
}
}  // namespace

// statistics_ reads roster_, so roster_ must stay declared first.
DemoData::DemoData() : roster_(PlacedRoster()), statistics_(roster_) {}

std::vector<const Student*> DemoData::ClassList(int AClass) const {
  std::vector<const Student*> list;
  for (const Student& student : roster_.Students())
    if (student.PlacedClass == AClass) list.push_back(&student);
  // The pointers lead into roster_ and are valid only while it lives.
  std::sort(list.begin(), list.end(), [](const Student* A, const Student* B) { return A->Rank < B->Rank; });
  return list;
}
