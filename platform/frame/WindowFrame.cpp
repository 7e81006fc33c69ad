// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {
constexpr int TitleHeight = 30;
constexpr int Border = 3;
constexpr int IconSize = 22;
constexpr int Spacing = 5;

// Draws with the pen the painter has. Maximise swaps in a thinner one, so the caller saves and
// restores the painter around each glyph.
void DrawGlyph(QPainter& APainter, FrameButton AButton, const QRectF& APlace) {
  switch (AButton) {
    case FrameButton::Close: {
      const qreal size = APlace.height() / 2.3;
      const QRectF cross(APlace.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
      APainter.drawLine(cross.topLeft(), cross.bottomRight());
      APainter.drawLine(cross.bottomLeft(), cross.topRight());
      break;
    }
    case FrameButton::Maximise: {
      // An 18 by 18 place leaves a box 10 wide and 8 high; the second line, one pixel down,
      // thickens its top edge.
      const QRectF box = APlace.adjusted(4, 5, -4, -5);
      APainter.setPen(QPen(APainter.pen().color(), 1));
      APainter.drawRect(box);
      APainter.drawLine(box.topLeft() + QPointF(0, 1), box.topRight() + QPointF(0, 1));
      break;
    }
    case FrameButton::Minimise: {
      const QRectF bar = APlace.adjusted(5, 5, -5, -5);
      APainter.drawLine(bar.bottomLeft(), bar.bottomRight());
      break;
    }
  }
}
}  // namespace

QMargins WindowFrame::margins(MarginsType AType) const {
  // The frame draws no shadow, so it reports none.
  if (AType == ShadowsOnly) return {};
  return QMargins(Border, TitleHeight, Border, Border);
}

// The window's own width leaves the frame out: a window 200 wide has a frame of 206.
int WindowFrame::FrameWidth() const { return window()->width() + 2 * Border; }

// Works out the places from the same flags and width as paint, so that a click lands on the button
// seen there.
std::optional<FrameButton> WindowFrame::ButtonAt(const QPointF& ALocal) const {
  const std::vector<FrameButton> buttons = OfferedButtons(window()->flags());
  for (int i = 0; i < int(buttons.size()); ++i)
    if (ButtonPlace(i, FrameWidth(), TitleHeight).contains(ALocal.toPoint())) return buttons[i];
  return std::nullopt;
}

void WindowFrame::Press(FrameButton AButton) {
  switch (AButton) {
    case FrameButton::Close:
      // Goes in as a close request from the window system, so the window's close handling still
      // runs and may refuse it.
      QWindowSystemInterface::handleCloseEvent(window());
      break;
    case FrameButton::Maximise:
      // Flips the maximised bit alone, so a second press restores the window and other state bits
      // stay.
      window()->setWindowStates(window()->windowStates() ^ Qt::WindowMaximized);
      break;
    case FrameButton::Minimise:
      window()->setWindowState(Qt::WindowMinimized);
      break;
  }
}

void WindowFrame::paint(QPaintDevice* ADevice) {
  const QPalette palette = QGuiApplication::palette();
  const bool active = window()->isActive();
  const QColor ink = palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  const QRect whole(0, 0, FrameWidth(), window()->height() + TitleHeight + Border);
  const QRect content(Border, TitleHeight, window()->width(), window()->height());

  QPainter painter(ADevice);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath frame;
  frame.addRoundedRect(whole, 3, 3);
  QPainterPath hole;
  hole.addRect(content);
  // The content area is cut out of the fill, which leaves the window's own picture untouched.
  painter.fillPath(frame.subtracted(hole), palette.color(QPalette::Active, QPalette::Window));

  const QIcon icon = window()->icon();
  int titleLeft = Border + Spacing;
  if (!icon.isNull()) {
    icon.paint(&painter, QRect(titleLeft, (TitleHeight - IconSize) / 2, IconSize, IconSize));
    titleLeft += IconSize + Spacing;
  }

  const std::vector<FrameButton> buttons = OfferedButtons(window()->flags());
  // The last button is the leftmost, so the title ends before it. In a frame 206 wide, three
  // buttons give 129 and none gives 198.
  const int titleRight = buttons.empty() ? whole.width() - Border - Spacing
                                         : ButtonPlace(int(buttons.size()) - 1, whole.width(), TitleHeight).left() - Spacing;
  QFont font = QGuiApplication::font();
  font.setPixelSize(14);
  // The text layout is kept between paints and prepared again when the title changes. Plain text
  // makes markup in a title show as typed.
  if (title_.text() != window()->title()) {
    title_.setText(window()->title());
    title_.setTextFormat(Qt::PlainText);
    title_.prepare(QTransform(), font);
  }
  painter.save();
  // The title is centred on the whole frame, not on the room between icon and buttons, so a long
  // one would run over them without this clip.
  painter.setClipRect(QRect(titleLeft, 0, titleRight - titleLeft, TitleHeight));
  painter.setFont(font);
  painter.setPen(ink);
  const QSizeF size = title_.size();
  painter.drawStaticText(QPointF((whole.width() - size.width()) / 2, (TitleHeight - size.height()) / 2), title_);
  painter.restore();

  painter.setPen(QPen(ink, 2));
  for (int i = 0; i < int(buttons.size()); ++i) {
    painter.save();
    // Only the cross has slanted lines to smooth; the straight glyphs stay sharp without it.
    painter.setRenderHint(QPainter::Antialiasing, buttons[i] == FrameButton::Close);
    DrawGlyph(painter, buttons[i], ButtonPlace(i, whole.width(), TitleHeight));
    painter.restore();
  }
}

// Returns false for the content area, which leaves the event to the window, and true for the
// frame. The click and release tests compare AButtons with the buttons stored by the previous
// call, so setMouseButtons has to come after them.
bool WindowFrame::handleMouse(QtWaylandClient::QWaylandInputDevice* ADevice, const QPointF& ALocal, const QPointF&,
                              Qt::MouseButtons AButtons, Qt::KeyboardModifiers) {
  const QRectF content(Border, TitleHeight, window()->width(), window()->height());
  if (content.contains(ALocal)) {
    setMouseButtons(AButtons);
    return false;
  }
  // A button acts when the left button is pressed and released on it.
  const std::optional<FrameButton> button = ALocal.y() < TitleHeight ? ButtonAt(ALocal) : std::nullopt;
  if (isLeftClicked(AButtons)) {
    pressed_ = button;
    // A press on the title bar beside the buttons drags the window; one on the side or bottom
    // border does nothing.
    if (!button && ALocal.y() < TitleHeight) startMove(ADevice, AButtons);
  } else if (isLeftReleased(AButtons)) {
    if (button && button == pressed_) Press(*button);
    pressed_.reset();
  } else if (isRightClicked(AButtons) && (window()->flags() & Qt::WindowSystemMenuHint)) {
    showWindowMenu(ADevice);
  }
  setMouseButtons(AButtons);
  return true;
}

// A touch acts as soon as it goes down, without waiting for the release as the mouse does. On the
// title bar beside the buttons it is taken but moves nothing; below the title bar it is left to
// the window.
bool WindowFrame::handleTouch(QtWaylandClient::QWaylandInputDevice*, const QPointF& ALocal, const QPointF&,
                              QEventPoint::State AState, Qt::KeyboardModifiers) {
  if (AState != QEventPoint::Pressed || ALocal.y() >= TitleHeight) return false;
  if (const std::optional<FrameButton> button = ButtonAt(ALocal)) Press(*button);
  return true;
}
