// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "进度窗.h"

#include "RzLabel.h"
#include "RzProgressBar.h"
#include "Timer.h"

// Builds a window whose timer fills a bar of 50 parts and then closes it. The timer is created
// stopped and FormShow starts it, so no tick is spent before the window is shown. At an interval
// of 10 milliseconds a run takes at least 500.
T进度窗::T进度窗(TComponent* AOwner, const std::string& AName, const T进度窗设置& ASettings) : TForm(AOwner, AName) {
  SetCaption(ASettings.Caption);
  SetClientSize(439, 125);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // no system menu: the user cannot close it
  SetPosition(poOwnerFormCenter);
  SetColor(clBtnFace);
  SetFont(TFont{"Tahoma", 11});
  OnShow = [this](TObject* Sender) { FormShow(Sender); };

  RzProgressBar1 = new TRzProgressBar(this, "RzProgressBar1");
  RzProgressBar1->SetBounds(56, 56, 337, 24);
  RzProgressBar1->SetTotalParts(50);
  RzProgressBar1->SetPartsComplete(0);
  RzProgressBar1->SetBorderWidth(0);
  RzProgressBar1->SetInteriorOffset(0);

  RzLabel1 = new TRzLabel(this, "RzLabel1");
  RzLabel1->SetBounds(56, 37, ASettings.TextWidth, 13);
  RzLabel1->SetCaption(ASettings.Text);
  RzLabel1->SetFocusControl(RzProgressBar1);

  Timer1 = new TTimer(this, "Timer1");
  Timer1->SetEnabled(false);
  Timer1->SetInterval(ASettings.Interval);
  // Calls the virtual method, so an override in a derived window gets the ticks.
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
}

void T进度窗::FormShow(TObject*) { Timer1->SetEnabled(true); }

void T进度窗::Timer1Timer(TObject*) {
  RzProgressBar1->SetPartsComplete(RzProgressBar1->PartsComplete() + 1);
  if (RzProgressBar1->PartsComplete() == RzProgressBar1->TotalParts()) {
    // Stopped before closing: a further tick would pass the total, and the equality test would not
    // match again.
    Timer1->SetEnabled(false);
    Close();
  }
}
