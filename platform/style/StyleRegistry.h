// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: the styles embedded as resources of type VCLSTYLE (:/VCLSTYLE/*), and
// which of them is active. The colour of a system TColor is looked up here.
#include <QColor>
#include <QString>

#include "StyleDefinition.h"

class StyleRegistry {
public:
  // The embedded style of that name (case does not matter), or nullptr.
  static const StyleDefinition* Find(const QString& AName);
  // nullptr: the default look.
  static void SetActive(const StyleDefinition* AStyle);
  static const StyleDefinition* Active();
  // Counts the changes of the active style: whatever holds colours resolved through it compares
  // this with the value it saw, and resolves them again when it differs.
  static unsigned Generation();
  // A system colour index (0..30) through the active style, or the default table without one.
  static QColor SystemColor(int AIndex);
};
