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

void PassOnUnlessRepeated(QtMsgType AType, const QMessageLogContext& AContext, const QString& AText) {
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

void CollapseRepeatedMessages() {
  const QtMessageHandler before = qInstallMessageHandler(PassOnUnlessRepeated);
  if (before != PassOnUnlessRepeated) passOn = before;
}
