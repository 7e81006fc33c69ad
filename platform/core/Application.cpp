#include "Application.h"

#include <unistd.h>
#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "AccessibleFactory.h"
#include "DisplayCheck.h"
#include "FocusReturn.h"
#include "FontMap.h"
#include "MessageDialog.h"
#include "MessageLog.h"
#include "ScreenFit.h"
#include "VexlorVersion.h"

namespace {
// Qt keeps references to argc and argv for the whole run.
int qtArgc = 1;
char qtProgramName[] = "VexlorFBDemo";
char* qtArgv[] = {qtProgramName, nullptr};

QIcon ApplicationIcon() {
  QIcon icon;
  // Every window hands each size to the window system at creation; 256 px would be most of that
  // work (and of the start-up) for a size no title bar or task bar shows.
  for (int size : {16, 24, 32, 48, 64, 128})
    icon.addFile(QStringLiteral(":/pictures/app_icon_%1.png").arg(size), QSize(size, size));
  return icon;
}
// With no session bus the bus library would start one of its own (dbus-launch), which outlives
// the program. Nothing here needs a bus: with none to be found, none is asked for.
void StayOffAbsentSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
}  // namespace

// Lives until the process ends: tearing windows down after main returns would outlive the
// toolkit's own globals, and everything it holds stays reachable.
TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr, "Application") {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (qApp) return;
  const std::string missing = MissingDisplayReason();
  if (!missing.empty()) {
    std::fprintf(stderr, "%s: %s\n", qtProgramName, missing.c_str());
    std::_Exit(1);
  }
  StayOffAbsentSessionBus();
  CollapseRepeatedMessages();
#ifdef __GLIBC__
  // Pictures and window buffers are large, short-lived blocks. A fixed threshold keeps each of
  // them in its own mapping, returned to the system when freed; by default the threshold grows
  // after the first such free, and later pictures would stay behind in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  new QApplication(qtArgc, qtArgv);
  // The X window class is the application name: with the desktop file name it ties the windows
  // to the menu entry.
  QApplication::setApplicationName(QStringLiteral(VEXLOR_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(VEXLOR_APP_ID));
  QApplication::setApplicationVersion(QStringLiteral(VEXLOR_VERSION));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(ApplicationIcon());
  RegisterEmbeddedFonts();
  InstallAccessibility();
  // Message boxes and menus speak in the system UI face of the original platform.
  QApplication::setFont(ToQFont(TFont{"微软雅黑", 12}));
}

void TApplication::FitScreenToMainForm() { FitScaleToWindow(mainForm_->Width(), mainForm_->Height()); }

void TApplication::Terminate() {
  terminated_ = true;
  for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) (*it)->exit();
}

void TApplication::EnterModalLoop(QEventLoop* ALoop) { loops_.push_back(ALoop); }

void TApplication::LeaveModalLoop(QEventLoop* ALoop) { std::erase(loops_, ALoop); }

void TApplication::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation == opRemove && AComponent == mainForm_) mainForm_ = nullptr;
}

int TApplication::MessageBox(const std::string& AText, const std::string& ACaption, int AFlags) {
  QWidget* parent = QApplication::activeModalWidget();
  QPointer<QWidget> below = WindowWithKeyboard(mainForm_ && mainForm_->Showing() ? mainForm_->Widget() : nullptr);
  MessageDialog box(QString::fromStdString(AText), QString::fromStdString(ACaption), AFlags, parent);
  const int result = box.Run();
  ReturnFocusTo(below);
  return result;
}
