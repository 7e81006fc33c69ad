#pragma once
#include <string>
#include <vector>

#include "Types.h"

// Owns the components created with it as owner and frees them, latest first, when it goes.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner, std::string AName = {});
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  const std::vector<TComponent*>& Components() const { return components_; }

protected:
  // Frees the owned components now, latest first (a control does so before its widget goes).
  void DestroyComponents();

private:
  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
};
