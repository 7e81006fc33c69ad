// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The smallest program the real-window harness can drive: one window, one button that ends
// the program with status 0.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPushButton button(QStringLiteral("结束"));
  button.setWindowTitle(QStringLiteral("Harness Sample"));
  button.setFixedSize(200, 100);
  QObject::connect(&button, &QPushButton::clicked, &app, [] { QApplication::exit(0); });
  button.show();
  return QApplication::exec();
}
