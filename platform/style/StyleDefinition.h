// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: a visual style as it is embedded (resource type VCLSTYLE), in an
// INI-like text: [Style] with its Name, [SystemColors] with "#RRGGBB" values by system colour
// name (BtnFace, Highlight, ...), and last [StyleSheet], a Qt style sheet for the toolkit's own
// windows (message boxes, menus, tool tips) taken verbatim to the end of the text.
#include <QColor>
#include <QPalette>
#include <QString>
#include <array>
#include <optional>

class StyleDefinition {
public:
  // System colour indices 0..30, as the low byte of a system TColor.
  static constexpr int kSystemColorCount = 31;
  using ColorTable = std::array<QColor, kSystemColorCount>;

  // Nothing when the text names no style or has an unknown key or a malformed colour; a broken
  // style must not half-apply. Colours it leaves out keep the default table's values.
  static std::optional<StyleDefinition> Parse(const QString& AText);
  // The Windows-like table in force while no style is active.
  static const ColorTable& DefaultColors();

  const QString& Name() const { return name_; }
  const ColorTable& Colors() const { return colors_; }
  const QString& StyleSheet() const { return styleSheet_; }
  // The colour table as a Qt palette, so that Qt's own widgets take the style too.
  QPalette Palette() const;

private:
  QString name_;
  ColorTable colors_ = DefaultColors();
  QString styleSheet_;
};
