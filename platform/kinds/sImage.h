// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "Control.h"

class TsAlphaImageList;

// A picture of its own or an entry of an image list, optionally greyed and blended. A decoration.
class TsImage : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::Graphic}; }
  TsImage(TWinControl* AParent, const std::string& AName);

  void SetPicture(const TPicture& APicture);
  void SetImages(TsAlphaImageList* AImages);
  void SetImageIndex(int AIndex);
  void SetGrayed(bool AValue);
  // Percent of transparency.
  void SetBlend(int AValue);
  void SetStretch(bool AValue);
  void SetTransparent(bool AValue);

protected:
  void Paint(QPainter& APainter) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  bool UsesList() const;
  void UpdateDescription();

  TPicture picture_;
  TsAlphaImageList* images_ = nullptr;
  int imageIndex_ = -1;
  bool grayed_ = false, stretch_ = false, transparent_ = true;
  int blend_ = 0;
};
