// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Program body: the demo's start-up, shared with the tests and the helper programs.
#include "DemoStart.h"

int main() { return RunDemo(); }
