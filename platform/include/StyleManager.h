// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "Types.h"

// Visual styles registered from embedded resources of type VCLSTYLE.
class TStyleManager {
public:
  // Makes the named style the look of every window and message box. An unknown name leaves
  // the default look; with AShowErrors the framework's error box says so first.
  static bool TrySetStyle(const std::string& AName, bool AShowErrors = true);
  static std::string ActiveStyleName();
};
