// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// What the desktops (Linux, Windows) share: the screen is the system's, and the toolkit's own
// bridge tells the readers.
#include "System.h"

// The bridge is active only while a reader listens.
void MirrorForScreenReaders() {}
bool ScreenReaderKnown() { return true; }

bool ScreenIsAPage() { return false; }

void ScalePage(std::function<PageFit(int, int)>) {}
