// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: where the keyboard goes when a modal window closes.
class QWidget;

// The window that has the keyboard now, for giving it back later: the active window or, while
// an activation is still on its way (a modal window has just closed), the innermost modal one,
// else AFallback.
QWidget* WindowWithKeyboard(QWidget* AFallback = nullptr);

// Activates AWindow again when it is still up; a form's window also gets its keyboard focus
// back (TForm::SetFocus). Nothing happens for a window that has gone, or for none.
void ReturnFocusTo(QWidget* AWindow);
