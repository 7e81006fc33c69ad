// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "System.h"

#include <QDir>
#include <QGuiApplication>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "DesktopPanel.h"
#include "DisplayCheck.h"

namespace {
// With no session bus the bus library would start one of its own (dbus-launch), which outlives
// the program. Nothing here needs a bus: with none to be found, none is asked for.
void StayOffAbsentSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
}  // namespace

std::string PrepareSystem() {
  std::string missing = MissingDisplayReason();
  if (!missing.empty()) return missing;
  StayOffAbsentSessionBus();
  // Pictures and window buffers are large, short-lived blocks. A fixed threshold keeps each of
  // them in its own mapping, returned to the system when freed; by default the threshold grows
  // after the first such free, and later pictures would stay behind in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  return {};
}

void UseOwnWindowFrames() {
  if (QGuiApplication::platformName() != QLatin1String("wayland") || qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
    return;
  const QDir plugins(QCoreApplication::applicationDirPath() + QStringLiteral("/" VEXLOR_PLUGINS_FROM_PROGRAM));
  // Without the plugin the toolkit's own frame stays, rather than a warning that ours is missing.
  if (!plugins.exists(QStringLiteral("wayland-decoration-client"))) return;
  QCoreApplication::addLibraryPath(plugins.absolutePath());
  qputenv("QT_WAYLAND_DECORATION", VEXLOR_FRAME_KEY);
}

void ReturnFreeHeap() { malloc_trim(0); }

std::size_t PageSize() { return std::size_t(sysconf(_SC_PAGESIZE)); }

void DropPages(void* AFirst, std::size_t ALength) { madvise(AFirst, ALength, MADV_DONTNEED); }

SystemChoices OwnChoices() { return LinuxChoices; }

namespace {
// WM_TAKE_FOCUS on the toolkit's connection, asked of the server once.
xcb_atom_t TakeFocusAtom() {
  static const xcb_atom_t atom = [] {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return xcb_atom_t(XCB_ATOM_NONE);
    const char name[] = "WM_TAKE_FOCUS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
  }();
  return atom;
}
}  // namespace

bool KeyboardArrives(const QByteArray& AEventType, const void* AMessage) {
  if (AEventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(AMessage);
  switch (event->response_type & ~0x80) {
    case XCB_FOCUS_IN: {
      // The pointer's own comings and goings and a grab's start or end are not the keyboard's.
      const auto* focus = static_cast<const xcb_focus_in_event_t*>(AMessage);
      return focus->mode != XCB_NOTIFY_MODE_GRAB && focus->mode != XCB_NOTIFY_MODE_UNGRAB &&
             focus->detail != XCB_NOTIFY_DETAIL_POINTER;
    }
    case XCB_CLIENT_MESSAGE: {
      // A window manager offers the window the keyboard (activated from a taskbar, say).
      const auto* message = static_cast<const xcb_client_message_event_t*>(AMessage);
      return message->format == 32 && message->data.data32[0] != XCB_ATOM_NONE &&
             message->data.data32[0] == TakeFocusAtom();
    }
    default:
      return false;
  }
}

bool MinimisedWindowsStayReachable() {
  // Under Wayland the compositor minimises and its shell keeps the way back. A client is told
  // neither that it was minimised (the toolkit's window state never says so there) nor what else
  // is on the desktop.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
  // Asked at each minimise: a panel may have started, or ended, since the last. The offscreen
  // platform has the X11 interface too, with no connection behind it.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection && X11DesktopHasPanel(connection);
}

int ProgramEnds(int AStatus) { return AStatus; }
