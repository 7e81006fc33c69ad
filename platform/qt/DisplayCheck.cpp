/*
 * Judges from the environment whether Qt can find a display, and tries a real connection only when
 * DISPLAY is set and no platform is chosen.
 */
#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

std::string MissingDisplayReason() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return {};
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland))
    return "no X11 or Wayland display found (DISPLAY and WAYLAND_DISPLAY are not set)";
  if (!display || !*display) return {};
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool failed = xcb_connection_has_error(connection);
  // xcb_connect returns an object even when it fails, so it is released on both outcomes.
  xcb_disconnect(connection);
  if (failed) return std::string("no X11 or Wayland display found (cannot open X11 display \"") + display + "\")";
  return {};
}
