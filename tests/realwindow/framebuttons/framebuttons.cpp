// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Where the frame the program draws on Wayland puts its buttons, for the test that looks at them
// in screenshots: "X Y WIDTH HEIGHT" of each of the three places, rightmost first, on a title bar
// of the given width and height.
// Usage: framebuttons FRAME_WIDTH TITLE_HEIGHT
#include <cstdio>
#include <cstdlib>

#include "FrameButtons.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: framebuttons FRAME_WIDTH TITLE_HEIGHT\n");
    return 2;
  }
  for (int i = 0; i < 3; ++i) {
    const QRect place = ButtonPlace(i, std::atoi(argv[1]), std::atoi(argv[2]));
    std::printf("%d %d %d %d\n", place.x(), place.y(), place.width(), place.height());
  }
  return 0;
}
