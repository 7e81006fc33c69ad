/*
 * Declares a toolbar button that keeps its pictures, colours and mouse state in fields and paints
 * through the control's overrides. Rendering takes size and look as arguments, apart from the live
 * state.
 */
#pragma once
#include "Control.h"

class TsAlphaImageList;
class QSize;
// Declared without its values, so users of this header do not depend on them.
enum class ButtonLook;

// Flat toolbar button: list glyph above the caption, gradient face; never takes focus.
class TRzToolButton : public TControl {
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

  bool Pressed() const { return pressed_; }
  bool Hot() const { return hot_; }

protected:
  void Paint(QPainter& APainter) override;
  void MouseDown(const QPoint& APoint) override;
  void MouseUp(const QPoint& APoint, bool AInside) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;
  void Changed() override;

private:
  void Render(QPainter& APainter, const QSize& ASize, ButtonLook ALook) const;

  // Both lists are null until set and are held as plain pointers.
  TsAlphaImageList* images_ = nullptr;
  TsAlphaImageList* disabledImages_ = nullptr;
  // An index of -1 stands for no picture chosen yet.
  int imageIndex_ = -1, disabledIndex_ = -1;
  bool showCaption_ = true, gradientFace_ = false;
  TColor selectionStart_ = clBtnFace, selectionStop_ = clBtnFace;
  bool pressed_ = false, hot_ = false;
  // Only declared here; a shared pointer can hold the incomplete type, which keeps its contents
  // out of the header.
  struct Cache;
  std::shared_ptr<Cache> cache_;
};
