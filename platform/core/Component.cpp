// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Component.h"

#include <algorithm>

namespace {
void EraseOne(std::vector<TComponent*>& AList, TComponent* AComponent) {
  if (auto it = std::find(AList.begin(), AList.end(), AComponent); it != AList.end()) AList.erase(it);
}
}  // namespace

TComponent::TComponent(TComponent* AOwner, std::string AName) : owner_(AOwner), name_(std::move(AName)) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    // Erases every repeat, so a component registered twice is told once; EraseOne undoes just one
    // registration.
    std::erase(freeNotifies_, other);
    std::erase(other->freeNotifies_, this);
    other->Notification(this, opRemove);
  }
  if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();  // each destructor unlinks itself
}

void TComponent::FreeNotification(TComponent* AComponent) {
  freeNotifies_.push_back(AComponent);
  AComponent->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  EraseOne(freeNotifies_, AComponent);
  EraseOne(AComponent->freeNotifies_, this);
}

void TComponent::Notification(TComponent*, TOperation) {}
