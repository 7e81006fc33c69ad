#include "Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner, std::string AName) : owner_(AOwner), name_(std::move(AName)) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();  // each destructor unlinks itself
}
