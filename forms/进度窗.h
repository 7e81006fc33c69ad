// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The timed progress window that plays one operation of the product: a caption line and a bar
// that a timer fills. The user cannot close it; it closes itself when the bar is full.
#include <string>

#include "Form.h"

class TRzLabel;
class TRzProgressBar;
class TTimer;

// What tells the three operations apart.
struct T进度窗设置 {
  std::string Caption;
  std::string Text;  // the caption line above the bar
  int TextWidth;
  int Interval;  // milliseconds between ticks
};

class T进度窗 : public TForm {
public:
  void FormShow(TObject* Sender);
  // One tick: one part more; a full bar stops the timer and closes the window.
  virtual void Timer1Timer(TObject* Sender);

  TRzProgressBar* RzProgressBar1;
  TRzLabel* RzLabel1;
  TTimer* Timer1;

protected:
  T进度窗(TComponent* AOwner, const std::string& AName, const T进度窗设置& ASettings);
};
