// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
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
