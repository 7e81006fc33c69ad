// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// A window's frame on Wayland: a title bar with the window's icon, its title and the buttons its
// flags allow, and a thin border. Windows here keep the size their definition gives, so the
// border does not resize them.
#include <QStaticText>
#include <optional>
#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

#include "FrameButtons.h"

class WindowFrame : public QtWaylandClient::QWaylandAbstractDecoration {
public:
  QMargins margins(MarginsType AType = Full) const override;
  bool handleMouse(QtWaylandClient::QWaylandInputDevice* ADevice, const QPointF& ALocal, const QPointF& AGlobal,
                   Qt::MouseButtons AButtons, Qt::KeyboardModifiers AModifiers) override;
  bool handleTouch(QtWaylandClient::QWaylandInputDevice* ADevice, const QPointF& ALocal, const QPointF& AGlobal,
                   QEventPoint::State AState, Qt::KeyboardModifiers AModifiers) override;

protected:
  void paint(QPaintDevice* ADevice) override;

private:
  int FrameWidth() const;
  // The button under ALocal, if the window offers one there.
  std::optional<FrameButton> ButtonAt(const QPointF& ALocal) const;
  void Press(FrameButton AButton);

  QStaticText title_;
  std::optional<FrameButton> pressed_;
};
