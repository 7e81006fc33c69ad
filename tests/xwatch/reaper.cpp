// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Ends every process a test started, however the test ends. Each test marks its environment
// (VEXLOR_RUN_MARK), which whatever it starts inherits, daemons that leave its process tree
// (a bus daemon's --fork, wineserver, setsid) included; a sweep ends the processes carrying the
// mark: SIGTERM, then SIGKILL for those still there after a few seconds.
// "guard" leaves the test's process tree (so that a test runner killing that tree does not take
// it along) and sweeps once the test's shell has ended, even when it was killed outright.
// Usage: reaper sweep MARK | reaper guard MARK PID
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

int PidFd(pid_t APid) { return static_cast<int>(syscall(SYS_pidfd_open, APid, 0)); }

pid_t ParentOf(pid_t APid) {
  std::ifstream stat("/proc/" + std::to_string(APid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close == std::string::npos ? 0 : std::atoi(line.c_str() + close + 4);
}

// Processes carrying the mark, other than this one and its ancestors.
std::vector<pid_t> Marked(const std::string& AEntry) {
  std::set<pid_t> spared;
  for (pid_t pid = getpid(); pid > 1; pid = ParentOf(pid)) spared.insert(pid);
  std::vector<pid_t> marked;
  DIR* proc = opendir("/proc");
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    const pid_t pid = std::atoi(entry->d_name);
    if (pid <= 0 || spared.count(pid)) continue;
    std::ifstream environ(std::string("/proc/") + entry->d_name + "/environ", std::ios::binary);
    const std::string variables((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
    if (variables.find(AEntry + '\0') == 0 || variables.find('\0' + AEntry + '\0') != std::string::npos)
      marked.push_back(pid);
  }
  if (proc) closedir(proc);
  return marked;
}

// Waits until every process of the list has ended, or the deadline; false at the deadline.
bool AwaitEnd(const std::vector<pid_t>& APids, std::chrono::milliseconds ADeadline) {
  std::vector<pollfd> ends;
  for (const pid_t pid : APids)
    if (const int fd = PidFd(pid); fd >= 0) ends.push_back({fd, POLLIN, 0});
  const auto until = std::chrono::steady_clock::now() + ADeadline;
  bool all = true;
  for (pollfd& end : ends) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    all = all && left.count() > 0 && poll(&end, 1, static_cast<int>(left.count())) == 1;
    close(end.fd);
  }
  return all;
}

void Sweep(const std::string& AMark) {
  const std::string entry = "VEXLOR_RUN_MARK=" + AMark;
  // Again while any are found: a process may start another while it is being ended.
  for (int round = 0; round < 5; ++round) {
    const std::vector<pid_t> marked = Marked(entry);
    if (marked.empty()) return;
    for (const pid_t pid : marked) kill(pid, SIGTERM);
    if (!AwaitEnd(marked, std::chrono::seconds(3)))
      for (const pid_t pid : marked) kill(pid, SIGKILL);
    AwaitEnd(marked, std::chrono::seconds(2));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "sweep" && argc == 3) {
    Sweep(argv[2]);
    return 0;
  }
  if (command != "guard" || argc != 4) {
    std::fprintf(stderr, "usage: reaper sweep MARK | reaper guard MARK PID\n");
    return 2;
  }
  const int shell = PidFd(std::atoi(argv[3]));
  if (shell < 0) return 1;
  // Out of the test's process tree, holding none of its output pipes (a test runner waits for
  // those to close).
  if (fork() != 0) return 0;
  setsid();
  if (fork() != 0) return 0;
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
  signal(SIGTERM, SIG_DFL);
  pollfd end{shell, POLLIN, 0};
  while (poll(&end, 1, -1) < 0) {
  }
  Sweep(argv[2]);
  return 0;
}
