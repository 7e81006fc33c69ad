#include "System.h"

#include <malloc.h>
#include <windows.h>

#include <cstdlib>

std::string PrepareSystem() {
  // Text drawn by the same rasteriser as on Linux, from the embedded faces, so that every window
  // has the same pixels. There is always a display, and no session bus to keep off.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (!chosen || !*chosen) _putenv_s("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  return {};
}

// Only X11 has a second reporter of a lost display (Xlib) to keep quiet.
void ReportLostDisplayInOneLine() {}

void ReturnFreeHeap() { _heapmin(); }

std::size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

// Unlocking pages that are not locked takes them out of the working set.
void DropPages(void* AFirst, std::size_t ALength) { VirtualUnlock(AFirst, ALength); }
