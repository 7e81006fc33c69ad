#pragma once
// Internal: keeps the main window on screen when a scale factor makes the screen too small.

// Lowers the toolkit's scale factor, never below 1, until a window of this client size with its
// frame fits the primary screen's available area. Only while no window exists.
void FitScaleToWindow(int AClientWidth, int AClientHeight);
