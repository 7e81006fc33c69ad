// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>

// Colours of the demonstrated product's own windows (a light blue desktop theme), shared by the
// data view and the import window so that they look like one program.
namespace Theme {
inline const QColor Window{0xF1, 0xF5, 0xFA};
inline const QColor Panel{0xE4, 0xEC, 0xF6};
inline const QColor PanelBorder{0xA7, 0xBB, 0xD4};
inline const QColor ToolbarTop{0xFB, 0xFD, 0xFF};
inline const QColor ToolbarBottom{0xDD, 0xE8, 0xF5};
inline const QColor HeaderTop{0xFA, 0xFC, 0xFE};
inline const QColor HeaderBottom{0xE2, 0xEA, 0xF3};
inline const QColor HeaderLine{0xB9, 0xC7, 0xD8};
inline const QColor GridLine{0xDA, 0xE2, 0xEB};
inline const QColor RowAlternate{0xF6, 0xF9, 0xFC};
inline const QColor Selection{0xCB, 0xE0, 0xF8};
inline const QColor SelectionBorder{0x7E, 0xA6, 0xD6};
inline const QColor Text{0x1E, 0x23, 0x2B};
inline const QColor DimText{0x6B, 0x77, 0x86};
inline const QColor Accent{0x2A, 0x67, 0xB1};
inline const QColor AccentDark{0x1B, 0x4D, 0x8C};
inline const QColor Marker{0xFF, 0xEB, 0x7A};  // yellow cell highlight
inline const QColor EditBorder{0xAB, 0xBA, 0xCC};
inline const QColor ButtonTop{0xFD, 0xFE, 0xFF};
inline const QColor ButtonBottom{0xDC, 0xE5, 0xF0};
inline const QColor ButtonBorder{0x8E, 0xA3, 0xBE};
}  // namespace Theme
