#pragma once
// Every step dialog lives for one modal run only.
#include "Form.h"

// Builds the form (its OnCreate runs), keeps it in the unit's global variable while it is
// shown modally, frees it and returns its modal result. The variable keeps the freed address;
// nothing reads it after the run.
template <class T>
int ShowModalOnce(T*& AVariable, TComponent* AOwner) {
  AVariable = TForm::Create<T>(AOwner);
  const int result = AVariable->ShowModal();
  delete AVariable;
  return result;
}
