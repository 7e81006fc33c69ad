// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: the faces shared by the push buttons.
#include <QColor>
#include <QRect>

class QPainter;

enum class ButtonLook { Normal, Hot, Pressed, Disabled };

ButtonLook LookOf(bool AEnabled, bool APressed, bool AHot);
// A soft vertical gradient around AFace with a 1-px frame in AFrame: lighter when hot, darker
// when pressed, flatter and paler when disabled. AHotFrame outlines the hot face inside the frame.
void DrawButtonFace(QPainter& APainter, const QRect& ARect, const QColor& AFace, const QColor& AFrame,
                    const QColor& AHotFrame, ButtonLook ALook);
// The dotted rectangle of the focused button.
void DrawFocusRect(QPainter& APainter, const QRect& ARect);
