// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "ClickableControl.h"

class TsAlphaImageList;
class QSize;
enum class ButtonLook;

// Flat toolbar button: list glyph above the caption, gradient face; never takes focus.
class TRzToolButton : public TClickableControl {
public:
  TRzToolButton(TWinControl* AParent, const std::string& AName);

  void SetImages(TsAlphaImageList* AImages);
  void SetImageIndex(int AIndex);
  void SetDisabledImages(TsAlphaImageList* AImages);
  void SetDisabledIndex(int AIndex);
  void SetShowCaption(bool AValue);
  // VisualStyle vsGradient with GradientColorStyle gcsSystem, face from Color.
  void SetGradientFace(bool AValue);
  void SetSelectionColors(TColor AStart, TColor AStop);

protected:
  void Paint(QPainter& APainter) override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void Render(QPainter& APainter, const QSize& ASize, ButtonLook ALook) const;

  TsAlphaImageList* images_ = nullptr;
  TsAlphaImageList* disabledImages_ = nullptr;
  int imageIndex_ = -1, disabledIndex_ = -1;
  bool showCaption_ = true, gradientFace_ = false;
  TColor selectionStart_ = clBtnFace, selectionStop_ = clBtnFace;
};
