// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "MenuItem.h"

#include <QAction>

#include "PopupMenu.h"

TMenuItem::TMenuItem(TPopupMenu* AMenu, const std::string& AName, const std::string& ACaption)
    : TComponent(AMenu, AName), caption_(ACaption), action_(new QAction(QString::fromStdString(ACaption))) {
  action_->setObjectName(QString::fromStdString(AName));
  QObject::connect(action_, &QAction::triggered, [this] {
    if (enabled_ && OnClick) OnClick(this);
  });
}

void TMenuItem::SetEnabled(bool AValue) {
  enabled_ = AValue;
  action_->setEnabled(AValue);
}

void TMenuItem::SetVisible(bool AValue) {
  visible_ = AValue;
  action_->setVisible(AValue);
}

// The action has no parent to free it; deleting it also ends the connection whose lambda holds
// this item.
TMenuItem::~TMenuItem() { delete action_; }
