// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Calls back the moment any top-level window is shown, before the event loop runs again: the
// place to attach observers to a dialog that a handler creates and shows in one go.
#include <QObject>
#include <functional>

class QWidget;

namespace harness {

class ShowWatcher : public QObject {
public:
  explicit ShowWatcher(std::function<void(QWidget* AWindow)> AOnShow);
  ~ShowWatcher() override;

protected:
  bool eventFilter(QObject* AObject, QEvent* AEvent) override;

private:
  std::function<void(QWidget*)> onShow_;
};

}  // namespace harness
