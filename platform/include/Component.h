// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "Types.h"

// What Notification reports of a component: here only that it is being freed.
enum TOperation { opRemove };

// Owns the components created with it as owner and frees them, latest first, when it goes.
// A component that points at another asks to be told when that one is freed (FreeNotification)
// and clears its pointer in Notification, so no pointer outlives what it points at.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner, std::string AName = {});
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  const std::vector<TComponent*>& Components() const { return components_; }

  // AComponent's Notification(this, opRemove) runs when this component is freed, and the other
  // way round. Each call is one request; RemoveFreeNotification takes one back.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

protected:
  // Frees the owned components now, latest first (a control does so before its widget goes).
  void DestroyComponents();
  // AComponent is being freed (opRemove): forget every pointer to it.
  virtual void Notification(TComponent* AComponent, TOperation AOperation);
  // Points AField at AValue and asks to be told when AValue is freed. Returns whether it changed.
  template <class T>
  bool SetReference(T*& AField, T* AValue) {
    if (AField == AValue) return false;
    if (AField) AField->RemoveFreeNotification(this);
    AField = AValue;
    if (AValue) AValue->FreeNotification(this);
    return true;
  }

private:
  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;  // once per request, on both sides
};
