// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: one scale factor for the whole run, the largest that keeps every window on the screen.
#include <QSize>
#include <vector>

class QScreen;
class QWidget;

// The factor for a run on a screen of this scale whose available area is ADeviceRoom device
// pixels: the largest quarter step from 1 to 2, not above the screen's own, at which every
// window of these client sizes (logical pixels), with its frame, fits; 1 when none above fits.
// A screen at 1 or below keeps its own. Quarter steps, because the pictures' @2x variants are
// scaled down to them at exactly the ratio (see Pictures.cpp), and no further than 2, above which
// they would be scaled up.
qreal ScaleThatFits(const QSize& ADeviceRoom, qreal AScreenScale, const std::vector<QSize>& AClients);

// The screen a top-level window is on; for one never shown, the one it will be shown on: its
// parent window's, else the primary screen (TForm::Place centres it there).
QScreen* ScreenOf(const QWidget* AWindow);

// The scale for a run in a web page of APageRoom CSS pixels, which already carry the device's
// own ratio (a phone's three device pixels are one): the largest of 1, 0.75 and 0.5 at which every
// window, with the frame the toolkit draws in the page (scaled with it), fits; 0.5 when none does.
qreal PageScaleThatFits(const QSize& APageRoom, const std::vector<QSize>& AClients);

// Sets the toolkit's scale factor to ScaleThatFits for AWindow's screen, a window of this client
// size and every window reserved below. In a page (ScreenIsAPage) the page is scaled instead,
// by PageScaleThatFits for its size whenever that changes, and its windows are kept inside it as
// they show and as it changes size. Only while no window has been shown.
void FitScaleToWindow(const QWidget* AWindow, int AClientWidth, int AClientHeight);
// A window that opens later in the run: the factor chosen at start must leave room for it too.
void ReserveScreenRoom(int AClientWidth, int AClientHeight);
