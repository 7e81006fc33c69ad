// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ProbeForm.h"

#include "RzBitBtn.h"
#include "RzButton.h"
#include "RzEdit.h"

// Builds a form with three controls and records in plain counters and flags what its handlers saw,
// for a test to read afterwards.
TProbe::TProbe(TComponent* AOwner, const ProbeLook& ALook) : TForm(AOwner, "Probe") {
  SetCaption(ALook.caption);
  SetClientSize(300, 120);
  SetBorderStyle(ALook.border);
  SetBorderIcons(ALook.icons);
  SetPosition(poDesktopCenter);
  Edit = new TRzEdit(this, "Edit");
  Edit->SetBounds(10, 10, 100, 21);
  Edit->SetEnabled(false);
  // Tab order differs from creation order: Ok is created before Cancel but comes after it.
  Edit->SetTabOrder(0);
  Ok = new TRzButton(this, "Ok");
  Ok->SetCaption("OK");
  Ok->SetBounds(10, 60, 80, 25);
  Ok->SetTabOrder(2);
  Ok->OnClick = [this](TObject*) {
    ++OkClicks;
    SetModalResult(mrOk);
  };
  Cancel = new TRzBitBtn(this, "Cancel");
  Cancel->SetCaption("Cancel");
  Cancel->SetBounds(100, 60, 80, 25);
  Cancel->SetTabOrder(1);
  if (ALook.cancelKind) Cancel->SetKind(bkCancel);
  OnShow = [this](TObject*) {
    ++Shown;
    // Sampled inside the handler, since the value may differ once showing is over.
    VisibleDuringOnShow = Showing();
  };
}
