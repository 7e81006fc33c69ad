// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the top-level Qt window behind a form.
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "WindowHost.h"

class FormWindow : public QWidget {
public:
  explicit FormWindow(WindowHost* AHost);
  // nullptr once the form is gone.
  WindowHost* Host() const { return host_; }
  // The form is gone; the window may stay a moment longer (EndTopLevelWindow) and then serves
  // nothing but its own end.
  void Orphan() { host_ = nullptr; }

protected:
  bool event(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  // The window system's keyboard reaching this window, or the window coming back on the screen,
  // while a modal window is up (a pager or taskbar activating it, a click through the window
  // manager): the modal window comes back over it.
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;
  bool nativeEvent(const QByteArray& AEventType, void* AMessage, qintptr* AResult) override;

private:
  // A window of fixed size asked to fill the screen (the maximise button of a frame that the
  // toolkit draws itself, on Wayland, is always there): the compositor then sets the size, and a
  // window that keeps its own breaks the protocol and is cut off. It takes the size given until
  // it is back to normal, then its own again.
  void StatesRequested(Qt::WindowState AState);

  WindowHost* host_;
  QPointer<QWindow> watched_;
  bool onScreen_ = false;  // exposed, as last heard
  bool sizeFreed_ = false;
  bool spaceDown_ = false;  // Space presses on the way up, as on a button
};
