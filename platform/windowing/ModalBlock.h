// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: which windows a modal window shuts out.
class QWidget;

// AWidget is not on the screen, or its window lies under a modal window: it takes no action from
// any source. The toolkit keeps mouse and keyboard from such a window, but not a press that
// comes through the accessibility interfaces.
bool ShutOutByModalWindow(const QWidget* AWidget);

// AWindow lies under a modal window that is minimised.
bool ModalWindowMinimisedOver(const QWidget* AWindow);

// AWindow lies under a modal window: that one comes back if minimised and up over it, with the
// keyboard when AActivate. The window that holds the live step is never out of reach.
void BringUpModalWindowOver(QWidget* AWindow, bool AActivate);

// AWindow and every window it belongs to come back where minimised: a window shown over a
// minimised owner would stand alone, and once it closed nothing would be left on the screen.
void RestoreMinimised(QWidget* AWindow);
