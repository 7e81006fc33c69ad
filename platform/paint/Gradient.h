// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal to platform/: colour blends and gradient fills shared by the painted kinds.
#include <QColor>
#include <QRect>

class QPainter;

// AFrom moved towards ATo by AAmount (0 keeps AFrom, 1 gives ATo), alpha included.
QColor Mix(const QColor& AFrom, const QColor& ATo, qreal AAmount);
// Fills ARect from AStart to AStop: top to bottom (Qt::Vertical) or left to right (Qt::Horizontal).
void FillGradient(QPainter& APainter, const QRectF& ARect, const QColor& AStart, const QColor& AStop,
                  Qt::Orientation ADirection);
