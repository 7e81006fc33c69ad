#pragma once
#include "Control.h"

// Button whose face is a picture: the raised rendering at rest, the pressed one while held.
// Transparent pixels (alpha, or the colour of the bottom-left pixel) are neither drawn nor
// clickable.
class TRzShapeButton : public TControl {
public:
  TRzShapeButton(TWinControl* AParent, const std::string& AName);

  void SetBitmaps(const TPicture& AUp, const TPicture& ADown);
  bool Pressed() const { return pressed_; }

protected:
  void Paint(QPainter& APainter) override;
  bool HitTest(const QPoint& APoint) const override;
  void MouseDown(const QPoint& APoint) override;
  void MouseUp(const QPoint& APoint, bool AInside) override;

private:
  struct Face;
  Face& CurrentFace() const;

  TPicture up_, down_;
  bool pressed_ = false;
  std::shared_ptr<Face> upFace_, downFace_;
};
