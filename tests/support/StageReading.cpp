// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StageReading.h"

#include "Form.h"
#include "Windows.h"

namespace harness {
namespace {

// Works out the stage from three separate signs: the enabled button, the visible cue and the
// visible image. Each is counted over the three stages, and every mismatch adds to one problem
// text. Flag reads a single property and reports a missing control as false plus a problem, so the
// scan goes on and collects everything wrong in one pass.
bool Flag(const TForm* AMain, const std::string& AName, bool (TControl::*AGetter)() const, std::string& AProblem) {
  const TControl* c = FindControl(AMain, AName);
  if (!c) {
    AProblem += "no control " + AName + "; ";
    return false;
  }
  return (c->*AGetter)();
}

}  // namespace

StageReading ReadStage(const TForm* AMain) {
  static const char* const buttons[] = {"BtnNew", "BtnExecute", "btnExport"};
  StageReading out;
  if (!AMain) return {0, "no main window"};
  int enabledStage = 0, cueStage = 0, imageStage = 0, enabled = 0, cues = 0, images = 0;
  for (int n = 1; n <= 3; ++n) {
    const std::string num = std::to_string(n);
    // The stage kept is the last match, so it is meaningful only when the count is 1; the
    // comparisons below therefore test the counts first.
    if (Flag(AMain, buttons[n - 1], &TControl::Enabled, out.problem)) ++enabled, enabledStage = n;
    const bool shape = Flag(AMain, "Shape" + num, &TControl::Visible, out.problem);
    const bool glow = Flag(AMain, "指示" + num, &TControl::Visible, out.problem);
    if (shape != glow) out.problem += "Shape" + num + " and 指示" + num + " differ; ";
    if (shape && glow) ++cues, cueStage = n;
    if (Flag(AMain, "Image" + num, &TControl::Visible, out.problem)) ++images, imageStage = n;
  }
  const bool startBar = Flag(AMain, "btn分班之旅", &TControl::Visible, out.problem);
  if (enabled != 1) out.problem += std::to_string(enabled) + " workflow buttons enabled; ";
  if (cues != 1) out.problem += std::to_string(cues) + " guide cues shown; ";
  if (images != 1) out.problem += std::to_string(images) + " screenshots shown; ";
  if (enabled == 1 && cues == 1 && cueStage != enabledStage) out.problem += "the cue is not at the enabled button; ";
  if (enabled == 1 && images == 1 && imageStage != enabledStage) out.problem += "the screenshot is of another stage; ";
  // With no button enabled enabledStage is 0, so a visible bar is a problem then too.
  if (startBar != (enabledStage == 1)) out.problem += "the start bar belongs to stage 1 only; ";
  if (out.problem.empty()) out.stage = enabledStage;
  return out;
}

}  // namespace harness
