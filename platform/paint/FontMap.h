// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// How the forms' font names become the embedded faces. Internal to platform/.
#include <QFont>

#include "Types.h"

// The embedded face that stands in for the named font, at a pixel height.
QFont ToQFont(const TFont& AFont);
// How far below the top of its text cell the named font puts the baseline, in em.
double EmAscent(const TFont& AFont);
// Registers the embedded faces once (Application.Initialize does it).
void RegisterEmbeddedFonts();
// Gives back the pages of the embedded faces that reading them brought into the process.
void GiveBackFacePages();
