// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What differs between the systems the program runs on. Each system has its part in a folder of
// its own (linux/, windows/, web/), and the build compiles the one for its target. Internal.
#include <cstddef>
#include <functional>
#include <string>

#include "SystemChoices.h"

class QByteArray;

// Before the toolkit starts: empty when windows can be shown, otherwise one line that says why
// not. Chooses what the toolkit starts with where the system needs a choice made.
std::string PrepareSystem();
// Once the toolkit runs: a display that goes away is reported in one line, however it is found.
void ReportLostDisplayInOneLine();
// Once the toolkit runs: under Wayland, where the toolkit draws window frames itself with
// maximise and minimise on every window, the program's own frames draw only the buttons a
// window's flags allow (unless the user chose a frame plugin). Elsewhere the system frames them.
void UseOwnWindowFrames();
// Once the toolkit runs, with the accessibility layer installed: where the toolkit itself tells
// no screen reader (the web page), what that layer says is mirrored to the system's readers.
// Elsewhere the toolkit's own bridge does it.
void MirrorForScreenReaders();
// Whether a screen reader is known to listen while the toolkit's accessibility is active. Where
// the toolkit's bridge switches it on, that is a reader listening; the web page's mirror is on
// from the start, and a reader shows itself there by pressing a control through it.
bool ScreenReaderKnown();
// Whether the screen is a web page: its room is CSS pixels, which already carry the device's own
// ratio, and the toolkit draws the windows' frames in it unscaled. Elsewhere it is device pixels
// beside the screen's own scale, framed by the window manager.
bool ScreenIsAPage();
// How a page of some size shows the program: at a scale, and with at least this much room for
// its windows (CSS pixels): where that is more than the page has, the page pans.
struct PageFit {
  double scale;
  int width;
  int height;
};
// In a web page (ScreenIsAPage): the page shows the program's screen as AFitFor says for the
// page's size in CSS pixels, now and whenever that size changes (turned, resized, its embedding
// frame changed); the program's screen is then the page's size, or the room asked for where that
// is larger, over the scale.
void ScalePage(std::function<PageFit(int AWidth, int AHeight)> AFitFor);
// The heap's free memory goes back to the system.
void ReturnFreeHeap();
// The smallest unit of memory the system gives back.
std::size_t PageSize();
// Whole pages of read-only program bytes leave the process; a later read brings them back.
void DropPages(void* AFirst, std::size_t ALength);
// This system's choices of how windows end, when input arrives and how a key repeat is told.
SystemChoices OwnChoices();
// Whether a native event of a window tells that the window system gave it the keyboard. Under X11
// the toolkit passes such a keyboard on to a modal window that blocks it, and its own events
// never tell the window below; elsewhere the window below hears of it as a focus event.
bool KeyboardArrives(const QByteArray& AEventType, const void* AMessage);
// Whether a window minimised by whatever means can be brought back by the user now. On Windows
// always: the taskbar shows every program's windows. Under X11 only while the desktop shows a
// dock, panel or taskbar: a window manager may minimise windows that offer no minimise (openbox
// draws the button on every frame), and with nothing to restore them from the user would be left
// with an empty screen. Under Wayland the compositor's shell, which alone minimises, has the way
// back.
bool MinimisedWindowsStayReachable();
// The program's last step, with its exit status, which it returns for main. Where the program
// runs inside something that stays once it has ended (a web page), that is told so.
int ProgramEnds(int AStatus);
