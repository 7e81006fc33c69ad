// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Which stage the main window shows, read from its controls by name.
#include <string>

class TForm;

namespace harness {

struct StageReading {
  int stage = 0;  // 1, 2 or 3; 0 when the display is not one consistent stage
  std::string problem;  // empty when consistent
};

// A stage is consistent when exactly one workflow button is enabled, exactly one guide cue
// (frame and glow label together) is shown and both belong to the same stage as the one
// screenshot shown in the body.
StageReading ReadStage(const TForm* AMain);

}  // namespace harness
