/*
 * Holds one program-wide set of choices, taken from OwnChoices on first use; UseChoices overwrites
 * it whole.
 */
#include "SystemChoices.h"

#include "System.h"

namespace {
SystemChoices& InForce() {
  static SystemChoices choices = OwnChoices();
  return choices;
}
}  // namespace

const SystemChoices& ChoicesInForce() { return InForce(); }

void UseChoices(const SystemChoices& AChoices) { InForce() = AChoices; }
