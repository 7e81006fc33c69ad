// A window's time on the screen, watched from outside: waits for the window with the given
// caption to be mapped (printing "shown" then), then for it to go, and prints the milliseconds
// in between. Looks every half millisecond, so a window up for a moment is not missed.
// Usage: window_span CAPTION [TIMEOUT_S]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "XWatch.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_span CAPTION [TIMEOUT_S]\n");
    return 2;
  }
  const double timeoutMs = (argc > 2 ? std::atof(argv[2]) : 30) * 1000;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window_span: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto start = xwatch::Clock::now();
  xcb_window_t window = 0;
  xwatch::Clock::time_point shown;
  while (!window && xwatch::MillisecondsSince(start) < timeoutMs) {
    if ((window = xwatch::FindMapped(connection, root, argv[1]))) {
      shown = xwatch::Clock::now();
      std::printf("shown\n");
      std::fflush(stdout);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  while (window && xwatch::Viewable(connection, window) && xwatch::MillisecondsSince(start) < timeoutMs)
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  const bool gone = window && !xwatch::Viewable(connection, window);
  const double span = xwatch::MillisecondsSince(shown);
  xcb_disconnect(connection);
  if (!window) {
    std::fprintf(stderr, "window_span: window '%s' did not appear within the time\n", argv[1]);
    return 1;
  }
  if (!gone) {
    std::fprintf(stderr, "window_span: window '%s' did not go within the time\n", argv[1]);
    return 1;
  }
  std::printf("%.1f\n", span);
  return 0;
}
