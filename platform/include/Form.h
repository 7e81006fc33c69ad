// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

#include "Control.h"
#include "WindowHost.h"

class QEventLoop;

// A top-level window. Modal loops nest; Close inside ShowModal ends it with mrCancel. Its window
// reaches it through WindowHost alone.
class TForm : public TWinControl, private WindowHost {
public:
  explicit TForm(TComponent* AOwner, const std::string& AName);
  ~TForm() override;

  // Builds a form and runs its OnCreate, as the framework does after loading a definition.
  template <class T>
  static T* Create(TComponent* AOwner) {
    T* form = new T(AOwner);
    form->DoCreate();
    return form;
  }

  void SetClientSize(int AWidth, int AHeight);
  int ClientWidth() const override { return Width(); }
  int ClientHeight() const override { return Height(); }
  void SetBorderStyle(TBorderStyle AValue);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderIcons(TBorderIcons AValue);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetPosition(TPosition AValue) { position_ = AValue; }
  TPosition Position() const { return position_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

  // Shows the form and runs a nested loop until ModalResult is set or the application
  // terminates (then mrCancel). Returns the result that ended it. A form already shown is hidden
  // and shown again, so that it comes up modal; one whose loop runs answers mrCancel at once.
  int ShowModal();
  void Show();
  void Hide();
  // Inside ShowModal: ModalResult := mrCancel. The main form outside a modal loop ends the program.
  void Close();
  void SetModalResult(int AValue);
  int ModalResult() const { return modalResult_; }
  bool InModalLoop() const { return modalDepth_ > 0; }
  // Visible on the screen (the form's own Visible flag is its window's state).
  bool Showing() const;

  // The control that a visible guide cue points at, when it is enabled and visible: the one live
  // control of the step the window shows. nullptr when no cue is up.
  TControl* LiveControl() const;
  // Brings the window to the front with the keyboard on its live control or, where that takes
  // no focus, on the window itself, so that the next Enter works.
  void SetFocus() override;
  TColor Color() const override { return TControl::Color(); }

  // The main form a window, every other a dialog, modal while its modal loop runs.
  TAccessibleFacts Accessible() const override;
  // A window without a title bar never shows its caption; its description says what it is.
  std::string AccessibleName() const override;

  // The cancel-kind button that Esc presses.
  void SetCancelButton(TControl* AButton) { SetReference(cancelButton_, AButton); }
  TControl* CancelButton() const { return cancelButton_; }

  void DoCreate();

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  friend class TControl;
  // A guide cue has appeared.
  void CueShown();
  // Places the keyboard (see SetFocus) once the handler that changed the display has finished:
  // a stage sets its flags in any order, and focus must not land on a control on its way out.
  void FocusLater();
  void PlaceFocus();
  // Enter or Space that no focused control took: presses the live control where it takes no
  // focus of its own (the workflow buttons).
  void PressLiveControl() override;
  void Place();
  void BecameVisible();
  void FocusFirst();
  void CloseRequested() override;
  void EscapePressed() override;
  ControlHost& AsControl() override { return *this; }
  void ApplyWindowFlags();

  TBorderStyle borderStyle_ = bsSingle;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  int modalResult_ = mrNone;
  int modalDepth_ = 0;
  bool placed_ = false;
  bool focusPending_ = false;
  TControl* cancelButton_ = nullptr;
  QEventLoop* loop_ = nullptr;
  // Cleared when the form is freed, so a loop that outlives its form can tell.
  std::shared_ptr<bool> alive_;
};
