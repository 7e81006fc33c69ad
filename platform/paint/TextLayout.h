#pragma once
// Internal: where top-aligned text sits. The original faces put a character's em box at the top
// of a label whose height is the font height; the stand-in faces have taller ascents, so their
// text is lifted by the difference instead of overflowing the label at the bottom.
#include <QFont>
#include <QRect>

// The rectangle to draw AlignTop text into, for text meant to start at the top of ABox.
QRect TopAlignedTextRect(const QFont& AFont, const QRect& ABox);
