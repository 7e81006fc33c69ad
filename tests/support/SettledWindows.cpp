// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "SettledWindows.h"

#include <QThread>
#include <QWidget>
#include <algorithm>

namespace harness {

// Keeps the lowest loop level per window: first seen at level 2 gives true, then 3 gives false,
// then 1 lowers the record and gives true again.
bool SettledWindows::Settled(QWidget* ATop) {
  if (!ATop) return true;
  const int level = QThread::currentThread()->loopLevel();
  // Drops entries whose window was destroyed.
  std::erase_if(levels_, [](const auto& AEntry) { return AEntry.first.isNull(); });
  for (auto& [window, lowest] : levels_) {
    if (window != ATop) continue;
    lowest = std::min(lowest, level);
    return level == lowest;
  }
  levels_.emplace_back(ATop, level);
  return true;
}

}  // namespace harness
