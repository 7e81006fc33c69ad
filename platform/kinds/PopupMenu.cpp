// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PopupMenu.h"

#include <QAction>
#include <QMenu>

#include "MenuItem.h"

TPopupMenu::TPopupMenu(TComponent* AOwner, const std::string& AName) : TComponent(AOwner, AName), menu_(new QMenu) {
  menu_->setObjectName(QString::fromStdString(AName));
}

TPopupMenu::~TPopupMenu() {
  DestroyComponents();  // the items' actions go before the menu that shows them
  delete menu_;
}

TMenuItem* TPopupMenu::Add(const std::string& AName, const std::string& ACaption) {
  auto* item = new TMenuItem(this, AName, ACaption);
  items_.push_back(item);
  menu_->addAction(item->Action());
  return item;
}

// QMenu::popup() does not wait: it returns with the menu still open, and aboutToHide tells when it
// closes.
void TPopupMenu::Popup(int AX, int AY) { menu_->popup(QPoint(AX, AY)); }
