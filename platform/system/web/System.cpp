// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "System.h"

#include <QResource>
#include <emscripten/val.h>
#include <vector>

#include "PageScale.h"

// Mouse buttons and keys come inside the browser's own callback, where no modal loop can run; the
// browser marks a held key's repeats itself.
SystemChoices OwnChoices() { return WebChoices; }

// The toolkit draws into the page's canvas; there is always somewhere to show windows. The @2x
// pictures are a resource file of their own, which the page fetches only where the screen's pixel
// ratio calls for them and hands over before the program starts (as doublePictures); without it
// the pictures are drawn from their 1x versions.
std::string PrepareSystem() {
  const emscripten::val bytes = emscripten::val::global("doublePictures");
  if (bytes.isUndefined() || bytes.isNull()) return {};
  // Registered data must stay for the program's life.
  static const std::vector<unsigned char> pictures =
      emscripten::convertJSArrayToNumberVector<unsigned char>(emscripten::val::global("Uint8Array").new_(bytes));
  QResource::registerResource(pictures.data());
  return {};
}

void ReportLostDisplayInOneLine() {}

// The toolkit draws the frames inside the page.
void UseOwnWindowFrames() {}

bool ScreenIsAPage() { return true; }

// The module's memory only grows: nothing is handed back to the browser.
void ReturnFreeHeap() {}

// The unit by which the module's memory grows.
std::size_t PageSize() { return 65536; }

void DropPages(void*, std::size_t) {}

bool KeyboardArrives(const QByteArray&, const void*) { return false; }

// Nothing in the page minimises a window, and nothing there could bring one back.
bool MinimisedWindowsStayReachable() { return false; }

// The page stays when the program ends: it is told, and shows that the demo is over.
int ProgramEnds(int AStatus) {
  StopScalingPage();
  emscripten::val::global("window").call<bool>("dispatchEvent",
                                               emscripten::val::global("Event").new_(std::string("demoended")));
  return AStatus;
}
