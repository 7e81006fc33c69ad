// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DemoStart.h"

#include "Application.h"
#include "StyleManager.h"
#include "主窗口.h"

// Starts the demo in a fixed order: Initialize, then PrepareDemo, whose CreateForm fills the null
// FM主窗口 that RunDemo goes on to play.
void PrepareDemo() {
  Application->SetMainFormOnTaskBar(true);
  Application->SetTitle("朗岳分班示范");
  TStyleManager::TrySetStyle("Sapphire Kamri", true);
  Application->CreateForm(FM主窗口);
}

int RunDemo() {
  Application->Initialize();
  PrepareDemo();
  FM主窗口->Play();
  return Application->Finish();
}
