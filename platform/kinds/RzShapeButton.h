// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ClickableControl.h"

// Button whose face is a picture: the raised rendering at rest, the pressed one while held.
// Transparent pixels (alpha, or the colour of the bottom-left pixel) are neither drawn nor
// clickable.
class TRzShapeButton : public TClickableControl {
public:
  TRzShapeButton(TWinControl* AParent, const std::string& AName);

  void SetBitmaps(const TPicture& AUp, const TPicture& ADown);

protected:
  void Paint(QPainter& APainter) override;
  bool HitTest(const QPoint& APoint) const override;

private:
  struct Face;
  Face& CurrentFace() const;

  TPicture up_, down_;
  std::shared_ptr<Face> upFace_, downFace_;
};
