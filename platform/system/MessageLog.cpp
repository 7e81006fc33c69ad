// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "MessageLog.h"

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <optional>

namespace {
struct Message {
  QtMsgType Type;
  QString Category;
  QString Text;
  bool operator==(const Message&) const = default;
};

// Held while the message is written, too: a thread that leaves out a repeat must not go on (and
// end the program) before the first has been written. Recursive, should a handler warn itself.
std::recursive_mutex lastLock;
std::optional<Message> last;
QtMessageHandler passOn = nullptr;

// Notes of the toolkit that report no fault: with no runtime folder set it picks one of its own
// (the program keeps nothing there), and a screen reader that is slow to look at a key leaves
// the key to the program, which takes it as usual.
bool IsNoise(const QString& AText) {
  for (const char* start : {"QStandardPaths: XDG_RUNTIME_DIR not set", "QSpiApplication::keyEventError"})
    if (AText.startsWith(QLatin1String(start))) return true;
  return false;
}

void PassOn(QtMsgType AType, const QMessageLogContext& AContext, const QString& AText) {
  if (AType != QtFatalMsg && IsNoise(AText)) return;
  std::lock_guard hold(lastLock);
  // A fatal message ends the program after its handler: it always goes through.
  if (AType != QtFatalMsg) {
    Message message{AType, QString::fromUtf8(AContext.category ? AContext.category : ""), AText};
    if (last == message) return;
    last = std::move(message);
  }
  passOn(AType, AContext, AText);
}
}  // namespace

void FilterMessages() {
  const QtMessageHandler before = qInstallMessageHandler(PassOn);
  if (before != PassOn) passOn = before;
}
