#include "System.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <emscripten/val.h>

namespace {
// The browser hands the page's mouse buttons and keys to the toolkit inside its own event
// callback, and the toolkit passes them straight on to the window. A handler that runs a modal
// window's event loop from there would have to suspend the callback, which the browser cannot
// do while the loop below is suspended already: the page would freeze. Each such event is
// taken off the callback and delivered again from the event loop, where nested loops run.
class InputFromEventLoop : public QObject {
public:
  bool eventFilter(QObject* AReceiver, QEvent* AEvent) override {
    if (!AEvent->spontaneous() || !AReceiver->isWindowType()) return false;
    switch (AEvent->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // Delivered again from the queue, the copy is no longer spontaneous.
        QCoreApplication::postEvent(AReceiver, AEvent->clone());
        return true;
      default:
        return false;
    }
  }
};

void DeliverInputFromEventLoop() {
  static InputFromEventLoop filter;
  QCoreApplication::instance()->installEventFilter(&filter);
}
Q_COREAPP_STARTUP_FUNCTION(DeliverInputFromEventLoop)
}  // namespace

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

void EndTopLevelWindow(QWidget* AWindow) {
  AWindow->hide();
  AWindow->deleteLater();
}

// Nothing in the page minimises a window, and nothing there could bring one back.
bool MinimisedWindowsStayReachable() { return false; }

// The page stays when the program ends: it is told, and shows that the demo is over.
int ProgramEnds(int AStatus) {
  emscripten::val::global("window").call<bool>("dispatchEvent",
                                               emscripten::val::global("Event").new_(std::string("demoended")));
  return AStatus;
}
