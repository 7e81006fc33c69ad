// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The program's start-up, one for the program, the test programs and the helper programs, so
// that none of them starts the demo differently from the others.

// After Application->Initialize(): the main form on the taskbar, the program's title and style,
// and the main window created hidden. The demo is then FM主窗口->Play().
void PrepareDemo();

// The whole program: the framework set up, the demo prepared and played. The program lives inside
// the main window's modal loop and ends when Play returns; the result is its exit status.
int RunDemo();
