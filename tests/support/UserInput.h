// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Input as a user gives it: through the window system's path into a window, so that hit
// testing, click-through decorations, disabled controls and modal blocking all apply.
#include <Qt>

class QPoint;
class QWidget;
class TControl;

namespace harness {

// A left click at a point of a top-level window (logical coordinates inside the window).
void ClickAt(QWidget* AWindow, const QPoint& APoint, Qt::MouseButton AButton = Qt::LeftButton);
// A left click at the centre of a widget, wherever it lies in its window.
void ClickCentre(QWidget* AWidget);
// A left click at the centre of where a control is drawn.
void Click(const TControl* AControl);
// A key stroke into a window; the window's focused control receives it.
void PressKey(QWidget* AWindow, Qt::Key AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier);
// What the window manager sends when the user clicks the title-bar close button.
void RequestClose(QWidget* AWindow);

}  // namespace harness
