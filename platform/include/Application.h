// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "Form.h"

class QEventLoop;

// The one application object: sets up the toolkit, creates forms, ends modal loops, shows
// message boxes.
class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // Prepares the toolkit; without a display prints one line on stderr and exits with status 1.
  void Initialize();
  void SetMainFormOnTaskBar(bool AValue) { mainFormOnTaskBar_ = AValue; }
  bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }

  // Builds the form (OnCreate runs, not shown); the first one becomes the main form.
  template <class T>
  void CreateForm(T*& AReference) {
    AReference = TForm::Create<T>(this);
    if (!mainForm_) {
      SetReference<TForm>(mainForm_, AReference);
      FitScreenToMainForm();
    }
  }
  TForm* MainForm() const { return mainForm_; }
  // A window that opens later in the run and may be larger than the main window: the scale
  // factor chosen when the main form is created leaves room for it too, so that every window of
  // a run fits the screen at the same scale. Called before then (the main form's constructor).
  void ReserveScreenRoom(int AClientWidth, int AClientHeight);
  // The program's name for the user (screen readers list the program by it).
  void SetTitle(const std::string& AValue);
  const std::string& Title() const { return title_; }

  // Ends every running modal loop, innermost first: each ShowModal returns mrCancel, each message
  // box IDCANCEL. A popup menu runs no loop and stays open.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // The program's last step: where it runs inside something that stays (a web page), that
  // learns the program has ended. Returns the exit status for main.
  int Finish();

  // Modal message box: MB_ICONINFORMATION shows one "确定" button, MB_YESNO "是(Y)" and "否(N)".
  // Returns IDOK, IDYES or IDNO; IDCANCEL when Terminate ended it, or at once after Terminate.
  int MessageBox(const std::string& AText, const std::string& ACaption, int AFlags);

  // Runs ALoop, a modal loop Terminate ends, until AEnded says so (each exit of the loop asks).
  void RunModalLoop(QEventLoop& ALoop, const std::function<bool()>& AEnded);

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  // Where a scale factor leaves the screen too small for the main window, lowers it.
  void FitScreenToMainForm();

  bool mainFormOnTaskBar_ = false;
  bool terminated_ = false;
  TForm* mainForm_ = nullptr;
  std::string title_;
  std::vector<QEventLoop*> loops_;
};

extern TApplication* Application;
