// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// A small window like the system's dialogs, for tests of the framework and of the harness:
// a disabled text box first in tab order, then a button "Cancel" (cancel kind unless told
// otherwise), then "Ok" whose handler ends the loop with mrOk.
#include <string>

#include "Form.h"

class TRzBitBtn;
class TRzButton;
class TRzEdit;

struct ProbeLook {
  std::string caption = "Probe";
  TBorderStyle border = bsDialog;
  TBorderIcons icons = biSystemMenu;
  bool cancelKind = true;
};

class TProbe : public TForm {
public:
  explicit TProbe(TComponent* AOwner, const ProbeLook& ALook = {});

  TRzEdit* Edit;
  TRzButton* Ok;
  TRzBitBtn* Cancel;
  int OkClicks = 0, Shown = 0;
  bool VisibleDuringOnShow = false;
};
