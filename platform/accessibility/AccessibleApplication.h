// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the program as screen readers list it, by the application's title.
#include <QAccessibleObject>

class AccessibleApplication : public QAccessibleApplication {
public:
  QString text(QAccessible::Text AText) const override;
  // The program's name for the user; empty: the toolkit's application name.
  static void SetTitle(const QString& ATitle);
};
