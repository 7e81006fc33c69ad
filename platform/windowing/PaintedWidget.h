// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the Qt widget behind a self-painted control. It hands painting and input to the
// control, so that each kind is written as plain methods.
#include <QWidget>

#include "ControlHost.h"

class PaintedWidget : public QWidget {
public:
  PaintedWidget(ControlHost* AHost, QWidget* AParent);
  // nullptr once the control is gone.
  ControlHost* Host() const { return host_; }
  // The control is going: from now on the widget hands nothing on.
  void Orphan() { host_ = nullptr; }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;

private:
  ControlHost* host_;
  bool pressed_ = false;
};
