// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ScreenFit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// Room for a window manager's title bar and borders, in device pixels: frames are not scaled.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;
constexpr qreal kSteps[] = {2.0, 1.75, 1.5, 1.25};

std::vector<QSize> reservedRooms;
}  // namespace

qreal ScaleThatFits(const QSize& ADeviceRoom, qreal AScreenScale, const std::vector<QSize>& AClients) {
  if (AScreenScale <= 1) return AScreenScale;
  const auto fits = [&](qreal AFactor) {
    return std::all_of(AClients.begin(), AClients.end(), [&](const QSize& AClient) {
      return AClient.width() * AFactor + kFrameWidth <= ADeviceRoom.width() &&
             AClient.height() * AFactor + kFrameHeight <= ADeviceRoom.height();
    });
  };
  for (const qreal step : kSteps)
    if (step <= AScreenScale && fits(step)) return step;
  return 1;
}

void ReserveScreenRoom(int AClientWidth, int AClientHeight) {
  const QSize room(AClientWidth, AClientHeight);
  if (std::find(reservedRooms.begin(), reservedRooms.end(), room) == reservedRooms.end()) reservedRooms.push_back(room);
}

QScreen* ScreenOf(const QWidget* AWindow) {
  if (const QWindow* shown = AWindow->windowHandle()) return shown->screen();
  if (const QWidget* parent = AWindow->parentWidget()) return ScreenOf(parent->window());
  return QGuiApplication::primaryScreen();
}

void FitScaleToWindow(const QWidget* AWindow, int AClientWidth, int AClientHeight) {
  QScreen* screen = ScreenOf(AWindow);
  if (!screen) return;
  const qreal current = screen->devicePixelRatio();
  const QSize room = (QSizeF(screen->availableGeometry().size()) * current).toSize();
  std::vector<QSize> clients = reservedRooms;
  clients.push_back(QSize(AClientWidth, AClientHeight));
  // One factor for every window of the run, so that they all keep the same scale.
  const qreal factor = ScaleThatFits(room, current, clients);
  if (factor == current) return;
  // The toolkit has no public way to change its factor once started. Its global factor
  // (QT_SCALE_FACTOR) multiplies the screen's own.
  const qreal global = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? std::max(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 0.1)
                           : 1.0;
  QHighDpiScaling::setGlobalFactor(global * factor / current);
}
