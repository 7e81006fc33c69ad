#include "System.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <windows.h>

#include <bitset>
#include <cstdlib>

namespace {
// The toolkit takes a key down again as a repeat until it has seen the key come up. When the
// release went to no window of ours, the system knows better: a key-down message says whether
// the key was already down before it. That bit is kept per virtual key from each message.
class KeyDownWatch : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray&, void* AMessage, qintptr*) override {
    const MSG* message = static_cast<const MSG*>(AMessage);
    if (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN)
      downBefore_[message->wParam & 0xff] = (message->lParam & (1 << 30)) != 0;
    return false;
  }
  bool DownBefore(quint32 AVirtualKey) const { return downBefore_[AVirtualKey & 0xff]; }

private:
  std::bitset<256> downBefore_;
};

KeyDownWatch& Keys() {
  static KeyDownWatch watch;
  return watch;
}

void WatchKeys() { QCoreApplication::instance()->installNativeEventFilter(&Keys()); }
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

bool RepeatsHeldKey(const QKeyEvent& AEvent) {
  return AEvent.isAutoRepeat() && Keys().DownBefore(AEvent.nativeVirtualKey());
}

bool KeyboardArrives(const QByteArray&, const void*) { return false; }

void EndTopLevelWindow(QWidget* AWindow) {
  AWindow->hide();
  QTimer::singleShot(1000, AWindow, &QObject::deleteLater);
}

bool MinimisedWindowsStayReachable() { return true; }

int ProgramEnds(int AStatus) { return AStatus; }
