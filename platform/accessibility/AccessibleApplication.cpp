// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "AccessibleApplication.h"

namespace {
// Names the program by a title kept in one static string; while that is empty, and for other kinds
// of text, Qt's own answer stands.
QString& Title() {
  static QString title;
  return title;
}
}  // namespace

void AccessibleApplication::SetTitle(const QString& ATitle) { Title() = ATitle; }

QString AccessibleApplication::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Name && !Title().isEmpty()) return Title();
  return QAccessibleApplication::text(AText);
}
