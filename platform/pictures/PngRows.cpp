// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PngRows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

struct Cursor {
  const uchar* Data;
  qsizetype Size, Position;
};

void ReadBytes(png_structp APng, png_bytep AOut, png_size_t ACount) {
  auto* cursor = static_cast<Cursor*>(png_get_io_ptr(APng));
  if (cursor->Size - cursor->Position < qsizetype(ACount)) png_error(APng, "truncated");
  std::memcpy(AOut, cursor->Data + cursor->Position, ACount);
  cursor->Position += qsizetype(ACount);
}

// A damaged picture is a false return, not a message on the terminal.
void Fail(png_structp APng, png_const_charp) { png_longjmp(APng, 1); }
void Quiet(png_structp, png_const_charp) {}

// The calls into the library sit behind setjmp, with nothing in their frames that a long jump
// could skip the destructor of.
bool ReadHeader(png_structp APng, png_infop AInfo, png_uint_32* AWidth, png_uint_32* AHeight) {
  if (setjmp(png_jmpbuf(APng))) return false;
  png_read_info(APng, AInfo);
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(APng, AInfo, AWidth, AHeight, &depth, &colour, &interlace, nullptr, nullptr);
  if (depth != 8 || colour != PNG_COLOR_TYPE_RGB || interlace != PNG_INTERLACE_NONE ||
      png_get_valid(APng, AInfo, PNG_INFO_tRNS))
    return false;
  // RGB32 is 0xffRRGGBB in a 32-bit word, whatever the byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(APng);
  png_set_filler(APng, 0xff, PNG_FILLER_AFTER);
#else
  png_set_filler(APng, 0xff, PNG_FILLER_BEFORE);
#endif
  png_read_update_info(APng, AInfo);
  return true;
}

bool ReadRow(png_structp APng, uchar* ARow) {
  if (setjmp(png_jmpbuf(APng))) return false;
  png_read_row(APng, ARow, nullptr);
  return true;
}

}  // namespace

bool DecodePngRows(const uchar* AData, qsizetype ASize, int AFirst, int ALast, int ABandRows, const PngBand& ABand) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  Cursor cursor{AData, ASize, 0};
  png_set_read_fn(png, &cursor, ReadBytes);
  png_uint_32 width = 0, height = 0;
  bool ok = info && ReadHeader(png, info, &width, &height);
  if (ok) {
    const int first = std::max(AFirst, 0);
    const int last = std::min(ALast, int(height) - 1);
    QImage band(int(width), std::clamp(last - first + 1, 1, std::max(ABandRows, 1)), QImage::Format_RGB32);
    for (int row = 0; ok && row < first && row <= last; ++row) ok = ReadRow(png, band.scanLine(0));
    for (int top = first; ok && top <= last; top += band.height()) {
      const int rows = std::min(band.height(), last - top + 1);
      for (int i = 0; ok && i < rows; ++i) ok = ReadRow(png, band.scanLine(i));
      // The last band may be short: its rows, seen through the band's own memory (writable, so
      // that the view is not copied when its ratio is set).
      if (ok) ABand(QImage(band.bits(), int(width), rows, band.bytesPerLine(), QImage::Format_RGB32), top);
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return ok;
}
