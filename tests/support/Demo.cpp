// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Demo.h"

#include <QWidget>

#include "ModalScript.h"
#include "StageReading.h"
#include "主窗口.h"

namespace harness {

std::function<void(QWidget*)> StageInvariant(ModalScript& AScript) {
  return [&AScript](QWidget* ATop) {
    // A main window that is closing has ended its demo and shows no stage; its loop may still
    // be looked at once more before it returns.
    if (!FM主窗口 || ATop != FM主窗口->Widget() || FM主窗口->ModalResult() != mrNone) return;
    const StageReading reading = ReadStage(FM主窗口);
    if (!reading.problem.empty()) AScript.Fail("the main window shows no consistent stage: " + reading.problem);
  };
}

int CurrentStage() { return ReadStage(FM主窗口).stage; }

}  // namespace harness
