// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Component.h"

class QAction;
class TPopupMenu;

class TMenuItem : public TComponent {
public:
  TMenuItem(TPopupMenu* AMenu, const std::string& AName, const std::string& ACaption);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetEnabled(bool AValue);
  bool Enabled() const { return enabled_; }
  void SetVisible(bool AValue);
  bool Visible() const { return visible_; }
  TNotifyEvent OnClick;

  /* Lent, not handed over: the item deletes the action in its destructor. */
  QAction* Action() const { return action_; }

private:
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  QAction* action_;
};
