// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Stored colour values hold blue, green and red from high byte to low (0x00BBGGRR); system
// colours (0xFF0000nn) take their value from the active style.
#include "Colors.h"
#include "StyleRegistry.h"

QColor ToQColor(TColor AColor) {
  if (AColor == clNone) return QColor(Qt::transparent);
  if ((AColor & clSystemColor) == clSystemColor) return StyleRegistry::SystemColor(AColor & 0xFF);
  return QColor(AColor & 0xFF, (AColor >> 8) & 0xFF, (AColor >> 16) & 0xFF);
}
