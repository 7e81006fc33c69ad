// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

#include "Roster.h"

// A real balanced placement, as the demonstrated product would make it: serpentine order by
// total, preset classes kept, then pairwise swaps between classes that even out subject means,
// girls and boys, boarders, the top and bottom of the intake and keep same-sounding names apart.
class Placement {
public:
  // Sets PlacedClass of every student.
  static void Place(Roster& ARoster);
  // What the screenshots state about a placement that does not hold (presets kept, class
  // sizes); empty when all hold.
  static QString Violation(const Roster& ARoster);
  // Class sizes: the remainder goes to the first classes.
  static int ClassSize(int AClass, int AStudentCount);
};
