// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ScreenFit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "System.h"

namespace {
// Room for a window manager's title bar and borders, in device pixels: frames are not scaled.
constexpr QSize kDeviceFrame(16, 40);
// The frame the toolkit draws around a window in a page, scaled with it: four pixels each side
// and an 18-pixel title bar.
constexpr QSize kPageFrame(8, 26);
constexpr qreal kDeviceSteps[] = {2.0, 1.75, 1.5, 1.25};
constexpr qreal kPageSteps[] = {1.0, 0.75, 0.5};

std::vector<QSize> reservedRooms;

// Whether every client with its frame fits the room at the factor; the frame is scaled with the
// client or not.
bool FitsAt(qreal AFactor, const QSize& ARoom, const QSize& AFrame, bool AFrameScaled, const std::vector<QSize>& AClients) {
  const qreal frameFactor = AFrameScaled ? AFactor : 1;
  return std::all_of(AClients.begin(), AClients.end(), [&](const QSize& AClient) {
    return AClient.width() * AFactor + AFrame.width() * frameFactor <= ARoom.width() &&
           AClient.height() * AFactor + AFrame.height() * frameFactor <= ARoom.height();
  });
}

// On one axis: a window that fits is kept inside the room; one that does not is centred, so that
// both its edges are as near as they can be (its title bar is kept below).
int KeptInside(int AStart, int ALength, int ARoomStart, int ARoomLength) {
  if (ALength > ARoomLength) return ARoomStart - (ALength - ARoomLength) / 2;
  return std::clamp(AStart, ARoomStart, ARoomStart + ARoomLength - ALength);
}

// A window of the page whose frame lies outside the page is moved in; its title bar stays in
// reach, to drag it by, whatever its height.
void KeepOnScreen(QWidget* AWindow) {
  const QScreen* screen = AWindow->screen();
  if (!screen || !AWindow->isWindow() || AWindow->windowType() == Qt::Popup) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = AWindow->frameGeometry();
  const int left = KeptInside(frame.left(), frame.width(), room.left(), room.width());
  const int top = std::max(KeptInside(frame.top(), frame.height(), room.top(), room.height()), room.top());
  if (left != frame.left() || top != frame.top()) AWindow->move(AWindow->pos() + QPoint(left - frame.left(), top - frame.top()));
}

// Every window of the page as it shows, and all of them again when the page's size changes
// (turned, resized, the embedding frame changed).
class PageWindowsInside : public QObject {
public:
  // Once it has shown: a dialog places itself over its owner as it takes the show event.
  bool eventFilter(QObject* AObject, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::Show && AObject->isWidgetType() && static_cast<QWidget*>(AObject)->isWindow()) {
      auto* window = static_cast<QWidget*>(AObject);
      QMetaObject::invokeMethod(window, [window] { KeepOnScreen(window); }, Qt::QueuedConnection);
    }
    return false;
  }
  void Follow(QScreen* AScreen) {
    connect(AScreen, &QScreen::availableGeometryChanged, this, [] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) KeepOnScreen(window);
    });
  }
};
}  // namespace

qreal ScaleThatFits(const QSize& ADeviceRoom, qreal AScreenScale, const std::vector<QSize>& AClients) {
  if (AScreenScale <= 1) return AScreenScale;
  for (const qreal step : kDeviceSteps)
    if (step <= AScreenScale && FitsAt(step, ADeviceRoom, kDeviceFrame, false, AClients)) return step;
  return 1;
}

qreal PageScaleThatFits(const QSize& APageRoom, const std::vector<QSize>& AClients) {
  for (const qreal step : kPageSteps)
    if (FitsAt(step, APageRoom, kPageFrame, true, AClients)) return step;
  return kPageSteps[std::size(kPageSteps) - 1];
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
  std::vector<QSize> clients = reservedRooms;
  clients.push_back(QSize(AClientWidth, AClientHeight));
  if (ScreenIsAPage()) {
    static PageWindowsInside inside;
    qApp->installEventFilter(&inside);
    inside.Follow(screen);
    ScalePage([clients](int AWidth, int AHeight) {
      const qreal scale = PageScaleThatFits(QSize(AWidth, AHeight), clients);
      QSize room;
      for (const QSize& client : clients) room = room.expandedTo((QSizeF(client + kPageFrame) * scale).toSize());
      return PageFit{scale, room.width(), room.height()};
    });
    return;
  }
  const qreal current = screen->devicePixelRatio();
  const QSize room = (QSizeF(screen->availableGeometry().size()) * current).toSize();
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
