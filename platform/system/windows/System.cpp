// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "System.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <malloc.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "KeyRepeat.h"

namespace {
// A key-down message says whether the key was already down before it: the system's key state,
// against which the toolkit's repeat mark is read.
class KeyDownWatch : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray&, void* AMessage, qintptr*) override {
    const MSG* message = static_cast<const MSG*>(AMessage);
    if (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN)
      NoteKeyDown(std::uint32_t(message->wParam), (message->lParam & (1 << 30)) != 0);
    return false;
  }
};

void WatchKeys() {
  static KeyDownWatch watch;
  QCoreApplication::instance()->installNativeEventFilter(&watch);
}
Q_COREAPP_STARTUP_FUNCTION(WatchKeys)
}  // namespace

std::string PrepareSystem() {
  // Text drawn by the same rasteriser as on Linux, from the embedded faces, so that every window
  // has the same pixels. There is always a display, and no session bus to keep off.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (!chosen || !*chosen) _putenv_s("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  return {};
}

// Only X11 has a second reporter of a lost display (Xlib) to keep quiet.
void ReportLostDisplayInOneLine() {}

void UseOwnWindowFrames() {}

void ReturnFreeHeap() { _heapmin(); }

std::size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

// Unlocking pages that are not locked takes them out of the working set.
void DropPages(void* AFirst, std::size_t ALength) { VirtualUnlock(AFirst, ALength); }

// The window manager (under Wine) may offer a closed window the keyboard a moment longer; the
// system's key state tells a held key's repeats.
SystemChoices OwnChoices() { return WindowsChoices; }

bool KeyboardArrives(const QByteArray&, const void*) { return false; }

bool MinimisedWindowsStayReachable() { return true; }

int ProgramEnds(int AStatus) { return AStatus; }
