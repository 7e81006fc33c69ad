// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The web's part of ScalePage (System.h). Internal.

// The program has ended: the page no longer follows it, and keeps still again.
void StopScalingPage();
