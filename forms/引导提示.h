// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The guide cue: a red frame drawn behind the one live control and a glowing arrow label
// beside it. Every window that shows a cue styles its parts through these.
#include "Types.h"

class TShape;
class TsLabelFX;

// Brush of the frames on the blue header and on the new-task dialog.
constexpr TColor CueFrameBrush = 13867359;  // #5F99D3

// Rectangle with a red pen four pixels wide over the given brush.
void StyleCueFrame(TShape* AShape, TColor ABrush);

// White "微软雅黑" bold text of the given height with a blue halo blurred over 20 pixels.
void StyleCueLabel(TsLabelFX* ALabel, int AFontHeight);
