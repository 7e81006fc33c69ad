// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: a window minimised although its definition offers no minimise.
class QWidget;

// Called when AWindow's state changes. Window managers may minimise any window (openbox draws
// its minimise button on every frame whatever the hints say, and minimises a dialog's owners
// with it); where the definition has no minimise button nothing of ours brings it back, and
// with no taskbar the user is left with an empty screen. Such a window comes back at once: up
// again with the keyboard, or, under a modal window, with that one brought up over it. Not where
// the system's taskbar always brings minimised windows back (MinimisedWindowsStayReachable).
void UndoUnofferedMinimise(QWidget* AWindow);
