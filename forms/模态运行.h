// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Every step dialog lives for one modal run only.
#include "Form.h"

// Builds the form (its OnCreate runs), keeps it in the unit's global variable while it is
// shown modally, frees it and returns its modal result. The variable keeps the freed address;
// nothing reads it after the run.
// One window per unit at a time: a call while the unit's window is up (code alone can make one,
// as that window blocks all others) answers mrCancel and leaves the window and its variable alone.
template <class T>
int ShowModalOnce(T*& AVariable, TComponent* AOwner) {
  static bool showing = false;
  if (showing) return mrCancel;
  showing = true;
  T* form = TForm::Create<T>(AOwner);
  AVariable = form;
  const int result = form->ShowModal();
  delete form;
  showing = false;
  return result;
}
