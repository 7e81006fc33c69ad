// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "System.h"

namespace {
xcb_connection_t* connection = nullptr;
std::string lostLine;  // made while the display is there
QtMessageHandler passOn = nullptr;

// Our line, then the end, for whichever meets the lost server first. _Exit: static destructors
// would talk to the server that has gone. Another thread that meets it too waits for the end.
[[noreturn]] void EndForLostDisplay() {
  static std::mutex once;
  once.lock();
  std::fputs(lostLine.c_str(), stderr);
  std::_Exit(1);
}

// Xlib meets the loss first when the toolkit flushes through it right after the server went
// (about one death in six under a window manager).
int XlibMetLoss(Display*) { EndForLostDisplay(); }

// Whether the server still answers: a round trip, for a complaint of the toolkit's X11 part that
// may come from a server that has just gone (a shared-memory segment it could not attach while
// painting) before the connection knows it has broken.
bool ServerAnswers() {
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return !xcb_connection_has_error(connection);
}

// Otherwise the toolkit's event loop meets it, and reports it in its own words before it ends the
// program: once the connection has broken, whatever the toolkit says is about that.
void ToolkitMessage(QtMsgType AType, const QMessageLogContext& AContext, const QString& AText) {
  const bool fromX11Part = AContext.category && QLatin1String(AContext.category).startsWith(QLatin1String("qt.qpa.xcb"));
  if (xcb_connection_has_error(connection) || (fromX11Part && !ServerAnswers())) EndForLostDisplay();
  passOn(AType, AContext, AText);
}
}  // namespace

void ReportLostDisplayInOneLine() {
  // Not the offscreen platform's X11 interface, which has no display of its own.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  connection = x11->connection();
  lostLine = QStringLiteral("%1: lost the connection to X11 display \"%2\"\n")
                 .arg(QFileInfo(QCoreApplication::arguments().value(0)).fileName(),
                      QString::fromLocal8Bit(XDisplayString(x11->display())))
                 .toStdString();
  XSetIOErrorHandler(XlibMetLoss);
  const QtMessageHandler before = qInstallMessageHandler(ToolkitMessage);
  if (before != ToolkitMessage) passOn = before;
}
