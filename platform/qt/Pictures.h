#pragma once
// The embedded pictures. Internal to platform/.
#include <QPixmap>
#include <string>

// A picture from :/pictures/ at the given device pixel ratio (the @2x variant above 1), decoded
// anew on every call; a null pixmap if it is missing.
QPixmap DecodePicture(const std::string& AResource, qreal ADevicePixelRatio);
// The same, decoded on first use and kept for the whole run: for glyphs and other small pictures.
QPixmap LoadPicture(const std::string& AResource, qreal ADevicePixelRatio);
// The size of a picture in logical pixels, read without decoding it.
QSize PictureSize(const std::string& AResource);
