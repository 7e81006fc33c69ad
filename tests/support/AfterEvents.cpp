// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "AfterEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace harness {
namespace {
const QEvent::Type LookEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

AfterEvents::AfterEvents(std::function<void()> ALook) : look_(std::move(ALook)) {}

AfterEvents::~AfterEvents() { Stop(); }

void AfterEvents::Start() {
  if (running_) return;
  running_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  LookAgain();
}

void AfterEvents::Stop() {
  if (!running_) return;
  running_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
}

void AfterEvents::LookAgain() {
  if (scheduled_) return;
  scheduled_ = true;
  // Low priority: behind everything posted before it and while it waits.
  QCoreApplication::postEvent(this, new QEvent(LookEvent), Qt::LowEventPriority);
}

bool AfterEvents::eventFilter(QObject*, QEvent* AEvent) {
  // Calls posted to this object count too: they are what its user does.
  if (AEvent->type() != LookEvent && running_) LookAgain();
  return false;
}

bool AfterEvents::event(QEvent* AEvent) {
  if (AEvent->type() != LookEvent) return QObject::event(AEvent);
  scheduled_ = false;
  if (running_) look_();
  return true;
}

void DeliverPendingEvents() {
  QEventLoop loop;
  AfterEvents looks([&loop] { loop.quit(); });
  looks.Start();
  loop.exec();
}

}  // namespace harness
