// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: a style's message box icons (round badges with a white sign, in the
// style's colours), drawn at every size and pixel ratio Qt asks for. Installed as a proxy over
// the application's Qt style, which draws everything else as before.
#include <QColor>
#include <QIcon>
#include <QProxyStyle>

class StyleIcons : public QProxyStyle {
public:
  // ABaseStyle: key of the Qt style to draw everything else (the one in use).
  // AAccent: the information and question badges.
  StyleIcons(const QString& ABaseStyle, const QColor& AAccent);

  QIcon standardIcon(StandardPixmap AIcon, const QStyleOption* AOption, const QWidget* AWidget) const override;

private:
  QIcon information_, question_, warning_, critical_;
};
