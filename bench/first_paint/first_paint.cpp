// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Times a window's appearance from outside, on a running X server: until the window with the
// given caption is mapped, and until its first frame is on the screen (most of a grid of sample
// points no longer black, the colour of a window nothing has painted yet on a bare X server).
// Prints "MAPPED_MS PAINTED_MS".
// Usage: first_paint CAPTION PROGRAM [ARGS...]
//          from the program's start; then ends the program.
//        first_paint CAPTION --after COMMAND [ARGS...]
//          from the start of a command that makes an already running program show the window
//          (a key press sent with xdotool, say); the program is left running.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "XWatch.h"

namespace {

using xwatch::Clock;
using xwatch::MillisecondsSince;

// Whether most points of a 5 x 5 grid over the window are no longer black.
bool Painted(xcb_connection_t* AConnection, xcb_window_t AWindow) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(AConnection, xcb_get_geometry(AConnection, AWindow), nullptr);
  if (!geometry) return false;
  const int width = geometry->width, height = geometry->height;
  std::free(geometry);
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      AConnection, xcb_get_image(AConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, AWindow, 0, 0, width, height, ~0u), nullptr);
  if (!image) return false;
  const uint8_t* data = xcb_get_image_data(image);
  const int stride = xcb_get_image_data_length(image) / height;
  int lit = 0;
  for (int gy = 1; gy <= 5; ++gy)
    for (int gx = 1; gx <= 5; ++gx) {
      const uint8_t* pixel = data + (height * gy / 6) * stride + (width * gx / 6) * 4;
      if (pixel[0] > 32 || pixel[1] > 32 || pixel[2] > 32) ++lit;
    }
  std::free(image);
  return lit > 12;
}

}  // namespace

int main(int argc, char** argv) {
  const bool after = argc >= 4 && std::strcmp(argv[2], "--after") == 0;
  if (argc < 3 || (std::strcmp(argv[2], "--after") == 0 && !after)) {
    std::fprintf(stderr, "usage: first_paint CAPTION [--after] PROGRAM [ARGS...]\n");
    return 2;
  }
  char** command = argv + (after ? 3 : 2);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "first_paint: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::string caption = argv[1];

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvp(command[0], command);
    _exit(127);
  }
  double mapped = -1, painted = -1;
  xcb_window_t window = 0;
  bool childEnded = false;
  while (MillisecondsSince(start) < 30000) {
    if (!window && (window = xwatch::FindMapped(connection, root, caption))) mapped = MillisecondsSince(start);
    if (window && Painted(connection, window)) {
      painted = MillisecondsSince(start);
      break;
    }
    // A program that ends has failed to show the window; a trigger command is meant to end.
    if (!childEnded && waitpid(child, nullptr, WNOHANG) == child) {
      childEnded = true;
      if (!after) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (!after) kill(child, SIGTERM);
  if (!childEnded) waitpid(child, nullptr, 0);
  xcb_disconnect(connection);
  if (painted < 0) {
    std::fprintf(stderr, "first_paint: no painted window '%s' within 30 s\n", caption.c_str());
    return 1;
  }
  std::printf("%.1f %.1f\n", mapped, painted);
  return 0;
}
