#pragma once
#include "Control.h"

// Shows an embedded picture: stretched to the control, or unscaled from the top-left corner.
// The picture is decoded when it is first drawn. A decoration.
class TImage : public TControl {
public:
  TImage(TWinControl* AParent, const std::string& AName);

  void SetPicture(const TPicture& APicture);
  const TPicture& Picture() const { return picture_; }
  void SetStretch(bool AValue);
  bool Stretch() const { return stretch_; }
  // Sizes the control to the picture (unless docked).
  void SetAutoSize(bool AValue);
  bool AutoSize() const { return autoSize_; }

protected:
  void Paint(QPainter& APainter) override;

private:
  TPicture picture_;
  bool stretch_ = false;
  bool autoSize_ = false;
};
