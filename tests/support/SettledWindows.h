// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Tells whether the top window is settled: the current event loop is the shallowest one the
// window has been seen on top in (its own modal loop, or the loop it was shown in). Deeper, a
// handler under it has not returned yet (a message box just closed, a dialog's loop unwinding)
// and the window may show a half-done state that no user could act on.
#include <QPointer>
#include <utility>
#include <vector>

class QWidget;

namespace harness {

class SettledWindows {
public:
  // Call on every look at the top window; true when it is settled (or there is none).
  bool Settled(QWidget* ATop);

private:
  std::vector<std::pair<QPointer<QWidget>, int>> levels_;  // shallowest loop level seen per window
};

}  // namespace harness
