// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "Control.h"

class PictureHolder;

// Shows an embedded picture: stretched to the control, or unscaled from the top-left corner.
// The picture is decoded when it is drawn and kept while the control is visible and its window
// in use: these are whole screens of a few megabytes each, hidden most of the time, and a window
// under a modal dialog only repaints when the window system asks (then it is decoded again).
// A decoration.
class TImage : public TControl {
public:
  TAccessibleFacts Accessible() const override { return {TAccessibleRole::Graphic}; }
  TImage(TWinControl* AParent, const std::string& AName);
  ~TImage() override;

  void SetPicture(const TPicture& APicture);
  const TPicture& Picture() const { return picture_; }
  void SetStretch(bool AValue);
  bool Stretch() const { return stretch_; }
  // Sizes the control to the picture (unless docked).
  void SetAutoSize(bool AValue);
  bool AutoSize() const { return autoSize_; }

protected:
  void Paint(QPainter& APainter) override;
  void VisibleChanged() override;
  void WindowBlocked() override;

private:
  TPicture picture_;
  std::unique_ptr<PictureHolder> held_;  // decoded while drawn
  bool stretch_ = false;
  bool autoSize_ = false;
};
