// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Waits for a path to appear (or, with --gone, to go), told by the kernel (inotify) rather than
// by looking again and again: a compositor's socket, a helper's mark file. The nearest folder that
// exists is watched, and watched again deeper as folders on the way appear.
// Usage: awaitpath [--gone] PATH TIMEOUT_S   (status 0: there, or gone; 1: not within the time)
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Exists(const std::string& APath) {
  struct stat info;
  return lstat(APath.c_str(), &info) == 0;
}

// The path itself's folder, or the nearest of its ancestors that exists.
std::string WatchedFolder(std::string APath) {
  do {
    const auto slash = APath.rfind('/');
    APath = slash == 0 ? "/" : slash == std::string::npos ? "." : APath.substr(0, slash);
  } while (APath != "/" && APath != "." && !Exists(APath));
  return APath;
}

}  // namespace

int main(int argc, char** argv) {
  const bool gone = argc == 4 && std::strcmp(argv[1], "--gone") == 0;
  if (argc != 3 + gone) {
    std::fprintf(stderr, "usage: awaitpath [--gone] PATH TIMEOUT_S\n");
    return 2;
  }
  const std::string path = argv[1 + gone];
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(std::atof(argv[2 + gone]) * 1000));
  const int events = inotify_init1(IN_CLOEXEC);
  int watch = -1;
  std::string watched;
  for (;;) {
    // Watched before looking, so a change between the look and the wait is not missed.
    const std::string folder = WatchedFolder(path);
    if (folder != watched) {
      if (watch >= 0) inotify_rm_watch(events, watch);
      watch = inotify_add_watch(events, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM |
                                                            IN_DELETE_SELF | IN_MOVE_SELF);
      watched = folder;
    }
    if (Exists(path) != gone) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd descriptor{events, POLLIN, 0};
    if (left.count() <= 0 || poll(&descriptor, 1, int(left.count())) <= 0) return 1;
    char buffer[4096];
    if (read(events, buffer, sizeof buffer) < 0) return 1;
  }
}
