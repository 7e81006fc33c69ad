// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string Env(const char* AName) {
  const char* value = std::getenv(AName);
  return value ? value : "";
}

// What one platform plugin would find.
struct Probe {
  bool Usable = false;
  bool Refused = false;
  std::string Problem;
};

std::string Trimmed(std::string AText) {
  while (!AText.empty() && std::strchr(" \n\r\t", AText.back())) AText.pop_back();
  return AText;
}

Probe ProbeX11() {
  const std::string display = Env("DISPLAY");
  if (display.empty()) return {false, false, "DISPLAY is not set"};
  // libxcb writes a refusing server's reason straight to stderr; it is caught here to become part
  // of our one line.
  std::fflush(stderr);
  std::FILE* said = std::tmpfile();
  const int savedStderr = said ? dup(STDERR_FILENO) : -1;
  if (savedStderr >= 0) dup2(fileno(said), STDERR_FILENO);
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  std::string reason;
  if (savedStderr >= 0) {
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
  }
  if (said) {
    std::rewind(said);
    char buffer[512];
    const size_t length = std::fread(buffer, 1, sizeof buffer, said);
    reason = Trimmed(std::string(buffer, length));
    std::replace(reason.begin(), reason.end(), '\n', ' ');  // one line, whatever the server said
    std::fclose(said);
  }
  if (!failed) return {true, false, {}};
  // A server that answers and says no has written its reason; one that is not there says nothing.
  if (!reason.empty()) return {false, true, "X11 display \"" + display + "\" refused the connection (" + reason + ")"};
  return {false, false, "cannot open X11 display \"" + display + "\""};
}

// As the Wayland client library finds its compositor: WAYLAND_SOCKET, else WAYLAND_DISPLAY (default
// "wayland-0") under XDG_RUNTIME_DIR unless it is a path.
Probe ProbeWayland() {
  if (!Env("WAYLAND_SOCKET").empty()) return {true, false, {}};
  std::string path = Env("WAYLAND_DISPLAY");
  if (path.empty()) path = "wayland-0";
  if (path.front() != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return {false, false, "XDG_RUNTIME_DIR is not set for Wayland display \"" + path + "\""};
    path = runtime + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return {false, false, "Wayland socket path too long: " + path};
  std::memcpy(address.sun_path, path.c_str(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool live = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  if (live) return {true, false, {}};
  return {false, false, "no Wayland compositor at \"" + path + "\""};
}

// Keys of the platform plugins the toolkit can load, read from their metadata without loading them.
QStringList KnownPlatforms() {
  static QStringList known;
  if (!known.isEmpty()) return known;
  QStringList folders;
  const QString extra = QString::fromLocal8Bit(Env("QT_QPA_PLATFORM_PLUGIN_PATH").c_str());
  if (!extra.isEmpty()) folders << extra;
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject data =
          QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const QJsonValue& key : data.value(QStringLiteral("Keys")).toArray())
        if (!known.contains(key.toString().toLower())) known << key.toString().toLower();
    }
  }
  known.sort();
  return known;
}

bool IsKnown(const std::string& AName) { return KnownPlatforms().contains(QString::fromStdString(AName).toLower()); }

// Platforms that draw straight onto a screen with no window system: one window fills it, with no
// frames and no stacking of a modal window over its owner. Where they cannot reach a screen they
// abort, and where they can the program's windows would not be seen.
bool WithoutWindowSystem(const std::string& AName) {
  for (const char* name : {"linuxfb", "eglfs", "minimalegl", "vkkhrdisplay"})
    if (QString::fromStdString(AName).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

Probe ProbePlatform(const std::string& AName) {
  if (AName == "xcb") return ProbeX11();
  if (AName.rfind("wayland", 0) == 0) return ProbeWayland();
  if (WithoutWindowSystem(AName))
    return {false, false, "platform \"" + AName + "\" cannot show this program's windows (it needs X11 or Wayland)"};
  return {true, false, {}};  // no display to reach (offscreen, remote)
}

std::string Joined(const std::vector<std::string>& AParts) {
  std::string text;
  for (const std::string& part : AParts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

// A chosen platform: the toolkit tries each of a ';' list in turn ("name:options" each).
std::string CheckChosen(const std::string& AChoice) {
  std::vector<std::string> problems, unknown;
  bool refused = false;
  size_t start = 0;
  while (start <= AChoice.size()) {
    const size_t end = std::min(AChoice.find(';', start), AChoice.size());
    const std::string entry = AChoice.substr(start, end - start);
    const std::string name = entry.substr(0, entry.find(':'));
    start = end + 1;
    if (name.empty()) continue;
    if (!IsKnown(name)) {
      unknown.push_back(name);
      continue;
    }
    const Probe probe = ProbePlatform(name);
    if (probe.Usable) return {};
    refused = refused || probe.Refused;
    problems.push_back(probe.Problem);
  }
  if (!problems.empty()) return (refused ? "display refused: " : "no display found: ") + Joined(problems);
  std::string names;
  for (const std::string& name : unknown) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  return "unknown platform " + names +
         " in QT_QPA_PLATFORM (known: " + KnownPlatforms().join(QStringLiteral(", ")).toStdString() + ")";
}

}  // namespace

std::string MissingDisplayReason() {
  const std::string chosen = Env("QT_QPA_PLATFORM");
  if (!chosen.empty()) return CheckChosen(chosen);

  const bool hasX = !Env("DISPLAY").empty();
  const bool hasWayland = !Env("WAYLAND_DISPLAY").empty() || !Env("WAYLAND_SOCKET").empty();
  if (!hasX && !hasWayland) return "no display found: DISPLAY and WAYLAND_DISPLAY are not set";
  const Probe x = hasX ? ProbeX11() : Probe{false, false, "DISPLAY is not set"};
  Probe wayland = hasWayland ? ProbeWayland() : Probe{false, false, "WAYLAND_DISPLAY is not set"};
  if (wayland.Usable && !IsKnown("wayland")) wayland = {false, false, "the toolkit's Wayland plugin is not installed"};
  if (x.Usable && wayland.Usable) return {};  // the toolkit chooses
  // Only one is there: name it, or the toolkit may insist on the other and abort.
  if (x.Usable) setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (wayland.Usable) setenv("QT_QPA_PLATFORM", "wayland", 1);
  if (x.Usable || wayland.Usable) return {};
  return (x.Refused ? "display refused: " : "no display found: ") + x.Problem + "; " + wayland.Problem;
}
