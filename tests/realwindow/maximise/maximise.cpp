// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// What the maximise button of a window frame on Wayland does, on each window of the demo that has
// a frame: the window asks for the maximised state, then for the normal one. Prints one line per
// window with the sizes it had; a window that broke the protocol ends the program (status 1)
// before that.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "Application.h"
#include "DemoStart.h"
#include "Timer.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "新建任务.h"
#include "登录.h"

namespace {
// Runs the event loop until AReady holds or AMilliseconds have passed.
bool Await(const std::function<bool()>& AReady, int AMilliseconds = 5000) {
  QElapsedTimer waited;
  waited.start();
  while (!AReady() && waited.elapsed() < AMilliseconds) QApplication::processEvents(QEventLoop::AllEvents, 50);
  return AReady();
}

// Lets the compositor answer and the window draw at least once more.
void Settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString SizeOf(const QWidget* AWindow) { return QStringLiteral("%1x%2").arg(AWindow->width()).arg(AWindow->height()); }

// With VEXLOR_FRAME_SHOTS naming a folder, each window stays as shown until the test has taken
// its picture: the helper makes N.shown there and waits for the test to remove it.
void AwaitPicture(int AIndex) {
  const QString folder = qEnvironmentVariable("VEXLOR_FRAME_SHOTS");
  if (folder.isEmpty()) return;
  QFile shown(QStringLiteral("%1/%2.shown").arg(folder).arg(AIndex));
  shown.open(QIODevice::WriteOnly);
  shown.close();
  Await([&shown] { return !shown.exists(); }, 30000);
}

bool MaximiseAndBack(TForm* AForm, int AIndex) {
  AForm->Show();
  // A progress dialog closes itself when its bar is full: held open while it is looked at and
  // asked to change size, however slowly that goes.
  if (auto* progress = dynamic_cast<T进度窗*>(AForm)) progress->Timer1->SetEnabled(false);
  QWidget* window = AForm->Widget();
  if (!Await([window] { return window->windowHandle() && window->windowHandle()->isExposed(); })) return false;
  Settle();
  AwaitPicture(AIndex);
  const QString normal = SizeOf(window);
  window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
  Await([window] { return window->isMaximized(); });
  Settle();
  const QString maximised = SizeOf(window);
  const bool wasMaximised = window->isMaximized();
  window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
  Await([window] { return !window->isMaximized(); });
  Settle();
  std::printf("%s: %s, maximised %s %s, back %s\n", window->windowTitle().toUtf8().constData(),
              normal.toUtf8().constData(), wasMaximised ? "yes" : "no", maximised.toUtf8().constData(),
              SizeOf(window).toUtf8().constData());
  std::fflush(stdout);
  AForm->Hide();
  return true;
}
}  // namespace

int main() {
  Application->Initialize();
  PrepareDemo();
  TForm* login = TForm::Create<TFM登录>(Application);
  TForm* newTask = TForm::Create<TFM新建任务>(FM主窗口);
  TForm* placement = TForm::Create<TFM分班进度窗>(FM主窗口);
  int index = 0;
  for (TForm* form : {login, static_cast<TForm*>(FM主窗口), newTask, placement})
    if (!MaximiseAndBack(form, index++)) return 2;
  return 0;
}
