#include "UserInput.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Control.h"

namespace harness {

void ClickAt(QWidget* AWindow, const QPoint& APoint, Qt::MouseButton AButton) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr) QTest::mouseClick(handle, AButton, {}, APoint);
}

void ClickCentre(QWidget* AWidget) {
  if (!AWidget) return;
  QWidget* window = AWidget->window();
  ClickAt(window, AWidget->mapTo(window, AWidget->rect().center()));
}

void Click(const TControl* AControl) {
  if (AControl) ClickCentre(AControl->Widget());
}

void PressAt(QWidget* AWindow, const QPoint& APoint) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr)
    QTest::mousePress(handle, Qt::LeftButton, {}, APoint);
}

void ReleaseAt(QWidget* AWindow, const QPoint& APoint) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr)
    QTest::mouseRelease(handle, Qt::LeftButton, {}, APoint);
}

void PressKey(QWidget* AWindow, Qt::Key AKey, Qt::KeyboardModifiers AModifiers) {
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr) QTest::keyClick(handle, AKey, AModifiers);
}

void RequestClose(QWidget* AWindow) {
  // A close event sent to the native window takes the same road as the window manager's
  // request: the widget sees a spontaneous close, unlike QWidget::close().
  if (QWindow* handle = AWindow ? AWindow->windowHandle() : nullptr) {
    QCloseEvent event;
    QCoreApplication::sendEvent(handle, &event);
  }
}

}  // namespace harness
