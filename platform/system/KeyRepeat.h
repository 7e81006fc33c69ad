// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Telling a held key's repeats from new presses, as the system chooses (SystemChoices). Internal.
#include <cstdint>

class QKeyEvent;

// Whether a key press repeats a key still held down.
bool RepeatsHeldKey(const QKeyEvent& AEvent);

// The system's own word on a key press, by its native virtual key: whether the key was already
// down before it. Read where the choice is the system's key state.
void NoteKeyDown(std::uint32_t ANativeVirtualKey, bool AWasDownBefore);
