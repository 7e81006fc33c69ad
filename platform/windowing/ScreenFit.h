#pragma once
// Internal: keeps the main window on screen when a scale factor makes the screen too small.

// Lowers the toolkit's scale factor, never below 1, until a window of this client size with its
// frame, and every window reserved below, fits the primary screen's available area. Only while
// no window exists.
void FitScaleToWindow(int AClientWidth, int AClientHeight);
// A window that opens later in the run: the factor chosen at start must leave room for it too.
void ReserveScreenRoom(int AClientWidth, int AClientHeight);
