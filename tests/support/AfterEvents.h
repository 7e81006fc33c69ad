// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Waits on the event loop itself: once the loop (whichever runs, nested ones included) has
// delivered all that was pending, a look is called; and again each time something more was
// delivered. Nothing polls: when nothing happens, nothing is called.
#include <QObject>
#include <functional>

namespace harness {

class AfterEvents : public QObject {
public:
  explicit AfterEvents(std::function<void()> ALook);
  ~AfterEvents() override;

  void Start();  // the first look comes once what is pending now has been delivered
  void Stop();
  // One look more even if nothing happens: for a look that chose to do nothing this time.
  void LookAgain();

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;

private:
  std::function<void()> look_;
  bool running_ = false, scheduled_ = false;
};

// Runs an event loop of its own until what is pending now (and what that posts) has been
// delivered. A loop of its own: the modal scripts take a window as unsettled meanwhile.
void DeliverPendingEvents();

}  // namespace harness
