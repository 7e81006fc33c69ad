#include "System.h"

#include "InputFromEventLoop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <emscripten/val.h>

// Mouse buttons and keys come inside the browser's own callback, where no modal loop can run.
Q_COREAPP_STARTUP_FUNCTION(DeliverInputFromEventLoop)

// The toolkit draws into the page's canvas; there is always somewhere to show windows.
std::string PrepareSystem() { return {}; }

void ReportLostDisplayInOneLine() {}

// The toolkit draws the frames inside the page.
void UseOwnWindowFrames() {}

// The module's memory only grows: nothing is handed back to the browser.
void ReturnFreeHeap() {}

// The unit by which the module's memory grows.
std::size_t PageSize() { return 65536; }

void DropPages(void*, std::size_t) {}

// The browser marks a held key's repeats itself.
bool RepeatsHeldKey(const QKeyEvent& AEvent) { return AEvent.isAutoRepeat(); }

bool KeyboardArrives(const QByteArray&, const void*) { return false; }

// Freed from the event loop once the code that freed the form has gone back to it. Not with
// deleteLater: the browser's event dispatcher never waits while a deferred deletion it may not
// deliver yet is queued, so a modal window opened right after (a message box after a progress
// window) would spin in its loop and freeze the page.
void EndTopLevelWindow(QWidget* AWindow) {
  AWindow->hide();
  QTimer::singleShot(0, AWindow, [AWindow] { delete AWindow; });
}

// Nothing in the page minimises a window, and nothing there could bring one back.
bool MinimisedWindowsStayReachable() { return false; }

// The page stays when the program ends: it is told, and shows that the demo is over.
int ProgramEnds(int AStatus) {
  emscripten::val::global("window").call<bool>("dispatchEvent",
                                               emscripten::val::global("Event").new_(std::string("demoended")));
  return AStatus;
}
