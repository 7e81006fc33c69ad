// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "Component.h"

class QMenu;
class TMenuItem;

// A drop-down menu of items. Popup shows it at a screen position and returns at once, with the
// menu still open: it runs no loop of its own and stays up until an item is chosen or it is
// dismissed, which QMenu::aboutToHide tells (a menu button stays down until then).
class TPopupMenu : public TComponent {
public:
  TPopupMenu(TComponent* AOwner, const std::string& AName);
  ~TPopupMenu() override;

  TMenuItem* Add(const std::string& AName, const std::string& ACaption);
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // Logical screen coordinates of the menu's top-left corner.
  void Popup(int AX, int AY);
  QMenu* Menu() const { return menu_; }

private:
  std::vector<TMenuItem*> items_;
  QMenu* menu_;
};
