#pragma once
// Internal to platform/: how the framework's values become Qt's. Forms never include this.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <string>

#include "Types.h"


// Stored colour values as they are; system colours through the active style.
QColor ToQColor(TColor AColor);
// The embedded face that stands in for the named font, at a pixel height.
QFont ToQFont(const TFont& AFont);
// Registers the embedded faces once (Application.Initialize does it).
void RegisterEmbeddedFonts();
// A picture from :/pictures/ at the given device pixel ratio (the @2x variant above 1), decoded
// anew on every call; a null pixmap if it is missing.
QPixmap DecodePicture(const std::string& AResource, qreal ADevicePixelRatio);
// The same, decoded on first use and kept for the whole run: for glyphs and other small pictures.
QPixmap LoadPicture(const std::string& AResource, qreal ADevicePixelRatio);
// The size of a picture in logical pixels, read without decoding it.
QSize PictureSize(const std::string& AResource);
