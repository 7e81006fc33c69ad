// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "AccessibleFactory.h"
#include "FocusReturn.h"
#include "FontMap.h"
#include "InputFromEventLoop.h"
#include "MessageDialog.h"
#include "MessageLog.h"
#include "ModalBlock.h"
#include "ScreenFit.h"
#include "System.h"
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
}  // namespace

// Lives until the process ends: tearing windows down after main returns would outlive the
// toolkit's own globals, and everything it holds stays reachable.
TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr, "Application") {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (qApp) return;
  const std::string missing = PrepareSystem();
  if (!missing.empty()) {
    std::fprintf(stderr, "%s: %s\n", qtProgramName, missing.c_str());
    std::_Exit(1);
  }
  FilterMessages();
  new QApplication(qtArgc, qtArgv);
  InstallInputDelivery();
  ReportLostDisplayInOneLine();
  UseOwnWindowFrames();
  // The X window class is the application name: with the desktop file name it ties the windows
  // to the menu entry.
  QApplication::setApplicationName(QStringLiteral(VEXLOR_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(VEXLOR_APP_ID));
  QApplication::setApplicationVersion(QStringLiteral(VEXLOR_VERSION));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(ApplicationIcon());
  RegisterEmbeddedFonts();
  InstallAccessibility();
  MirrorForScreenReaders();
  // Message boxes and menus speak in the system UI face of the original platform.
  QApplication::setFont(ToQFont(TFont{"微软雅黑", 12}));
}

void TApplication::SetTitle(const std::string& AValue) {
  title_ = AValue;
  NameProgramForScreenReaders(AValue);
}

void TApplication::FitScreenToMainForm() {
  FitScaleToWindow(mainForm_->Widget(), mainForm_->Width(), mainForm_->Height());
}

void TApplication::ReserveScreenRoom(int AClientWidth, int AClientHeight) {
  ::ReserveScreenRoom(AClientWidth, AClientHeight);
}

void TApplication::Terminate() {
  terminated_ = true;
  for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) (*it)->exit();
}

int TApplication::Finish() { return ProgramEnds(0); }

void TApplication::RunModalLoop(QEventLoop& ALoop, const std::function<bool()>& AEnded) {
  loops_.push_back(&ALoop);
  while (!terminated_ && !AEnded()) ALoop.exec(QEventLoop::DialogExec);
  std::erase(loops_, &ALoop);
}

void TApplication::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation == opRemove && AComponent == mainForm_) mainForm_ = nullptr;
}

int TApplication::MessageBox(const std::string& AText, const std::string& ACaption, int AFlags) {
  if (terminated_) return IDCANCEL;
  QWidget* parent = QApplication::activeModalWidget();
  QPointer<QWidget> below = WindowWithKeyboard(mainForm_ && mainForm_->Showing() ? mainForm_->Widget() : nullptr);
  RestoreMinimised(parent);
  MessageDialog box(QString::fromStdString(AText), QString::fromStdString(ACaption), AFlags, parent);
  // The box's own loop would be out of Terminate's reach: it runs in one of ours.
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  RunModalLoop(loop, [&] { return box.Answered(); });
  const int result = box.Answered() ? box.Answer() : IDCANCEL;
  box.hide();
  ReturnFocusTo(below);
  return result;
}
