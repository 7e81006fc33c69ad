// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The yardstick for start-up: a bare Qt Widgets program with one window and one button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(354, 212);
  QPushButton button(QStringLiteral("OK"), &window);
  button.move(62, 184);
  window.show();
  return app.exec();
}
