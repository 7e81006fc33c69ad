// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// How the framework's colours become Qt's. Internal to platform/.
#include <QColor>

#include "Types.h"

// Stored colour values as they are; system colours through the active style.
QColor ToQColor(TColor AColor);
