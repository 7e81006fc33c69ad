#include "ScreenFit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Room for a window manager's title bar and borders, in device pixels: frames are not scaled.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

// Filled while the program's globals are built, so held in a function.
std::vector<QSize>& ReservedRooms() {
  static std::vector<QSize> rooms;
  return rooms;
}
}  // namespace

void ReserveScreenRoom(int AClientWidth, int AClientHeight) {
  ReservedRooms().push_back(QSize(AClientWidth, AClientHeight));
}

void FitScaleToWindow(int AClientWidth, int AClientHeight) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const qreal current = screen->devicePixelRatio();
  const QSizeF device = QSizeF(screen->availableGeometry().size()) * current;
  const auto fitsOne = [&](const QSize& AClient, qreal AFactor) {
    return AClient.width() * AFactor + kFrameWidth <= device.width() &&
           AClient.height() * AFactor + kFrameHeight <= device.height();
  };
  // One factor for every window of the run, so that they all keep the same scale.
  const auto fits = [&](qreal AFactor) {
    return fitsOne(QSize(AClientWidth, AClientHeight), AFactor) &&
           std::all_of(ReservedRooms().begin(), ReservedRooms().end(),
                       [&](const QSize& ARoom) { return fitsOne(ARoom, AFactor); });
  };
  if (current <= 1 || fits(current)) return;
  // Halves only: at 1.5 the @2x pictures are drawn at three quarters, at 1 the @1x ones 1:1;
  // in between they would come out blurred.
  qreal factor = std::ceil(current * 2 - 1) / 2;
  while (factor > 1 && !fits(factor)) factor -= 0.5;
  factor = std::max<qreal>(factor, 1);
  // The toolkit has no public way to change its factor once started. Its global factor
  // (QT_SCALE_FACTOR) multiplies the screen's own.
  const qreal global = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? std::max(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 0.1)
                           : 1.0;
  QHighDpiScaling::setGlobalFactor(global * factor / current);
}
