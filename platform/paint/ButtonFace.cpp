// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "ButtonFace.h"

#include <QPainter>

#include "Gradient.h"
#include "PixelGrid.h"

// Reduces a button's state to one look and paints its face from tints of a single base colour: the
// gradient goes down first, then the frame over its edge. Disabled outranks pressed and pressed
// outranks hot, so a button held down under the mouse shows as pressed.
ButtonLook LookOf(bool AEnabled, bool APressed, bool AHot) {
  if (!AEnabled) return ButtonLook::Disabled;
  if (APressed) return ButtonLook::Pressed;
  return AHot ? ButtonLook::Hot : ButtonLook::Normal;
}

void DrawButtonFace(QPainter& APainter, const QRect& ARect, const QColor& AFace, const QColor& AFrame,
                    const QColor& AHotFrame, ButtonLook ALook) {
  const QColor white(255, 255, 255), black(0, 0, 0);
  QColor top = Mix(AFace, white, 0.55), bottom = Mix(AFace, black, 0.04), frame = AFrame;
  switch (ALook) {
    case ButtonLook::Hot:
      top = Mix(AFace, white, 0.8), bottom = Mix(AFace, white, 0.2);
      break;
    case ButtonLook::Pressed:
      top = Mix(AFace, black, 0.12), bottom = Mix(AFace, white, 0.15);
      break;
    case ButtonLook::Disabled:
      // Equal ends make FillGradient lay down one flat colour.
      top = bottom = Mix(AFace, white, 0.25), frame = Mix(AFrame, AFace, 0.5);
      break;
    case ButtonLook::Normal:
      break;
  }
  FillGradient(APainter, ARect, top, bottom, Qt::Vertical);
  DrawFrameLines(APainter, ARect, frame);
  // Inset by one line, so it lies inside the frame just drawn instead of covering it.
  if (ALook == ButtonLook::Hot) DrawFrameLines(APainter, ARect, AHotFrame, 1);
}

void DrawFocusRect(QPainter& APainter, const QRect& ARect) {
  APainter.save();
  APainter.setRenderHint(QPainter::Antialiasing, false);
  // Width 0 is a cosmetic pen, one device pixel wide at any scale.
  QPen pen(QColor(0, 0, 0), 0, Qt::DotLine);
  APainter.setPen(pen);
  APainter.setBrush(Qt::NoBrush);
  APainter.drawRect(ARect.adjusted(0, 0, -1, -1));
  APainter.restore();
}
