// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Component.h"
#include "ControlHost.h"

class QWidget;
class QPainter;
class QPoint;
class QSize;
class PaintCache;
class TWinControl;
class TForm;

// Stacking within a parent: creation order inside a layer; buttons are drawn over decorations.
enum class TControlLayer { Decoration, Container, Button };

// A visual control: geometry in logical pixels relative to the parent, visibility, enabled state,
// caption, font and colour. Decorations let clicks pass through to whatever lies below. Its
// widget and the screen readers reach it through ControlHost alone.
class TControl : public TComponent, protected ControlHost {
public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  TForm* Form() const;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void SetAlign(TAlign AAlign);
  TAlign Align() const { return align_; }
  void SetAlignWithMargins(bool AValue);
  bool AlignWithMargins() const { return alignWithMargins_; }
  void SetMargins(const TMargins& AMargins);
  const TMargins& Margins() const { return margins_; }
  void SetAnchors(TAnchors AAnchors) { anchors_ = AAnchors; }
  TAnchors Anchors() const { return anchors_; }

  void SetVisible(bool AValue);
  bool Visible() const { return visible_; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetEnabled(bool AValue);
  bool Enabled() const { return enabled_; }
  // Enabled here and in every parent up to the form.
  bool EffectivelyEnabled() const;

  void SetCaption(const std::string& AValue);
  const std::string& Caption() const { return caption_; }
  // Without a font of its own a control uses its parent's.
  void SetFont(const TFont& AFont);
  const TFont& Font() const;
  void SetColor(TColor AColor);
  TColor Color() const { return color_; }
  void SetTabOrder(int AValue);
  int TabOrder() const { return tabOrder_; }
  // What a screen reader says for a control without a caption (a picture, a glyph).
  void SetDescription(const std::string& AValue);
  const std::string& Description() const { return description_; }
  // A sentence or two a screen reader reads after the name: what a picture shows, what pressing
  // a button does. Nothing on the screen shows it.
  void SetHint(const std::string& AValue);
  // For a label: the control it names (a text box, a bar) or, for a guide cue, points at. A
  // control without a caption of its own is read by the caption of the label naming it. Both
  // live in the same form; a control is named by one label at most.
  void SetFocusControl(TControl* AControl);
  TControl* FocusControl() const { return focusControl_; }
  // The label whose FocusControl this is, or nullptr.
  TControl* NamedBy() const { return namedBy_; }

  TNotifyEvent OnClick;
  // Runs OnClick as a click of the user would, when the control is enabled and visible.
  void Click() override;

  // What screen readers are told the control is: each kind says it; a decoration by default.
  TAccessibleFacts Accessible() const override;
  // The caption, else the description, else the caption of the label naming it; a guide cue
  // says its words and then what it points at.
  std::string AccessibleName() const override;

  QWidget* Widget() const { return widget_; }
  TControlLayer Layer() const { return layer_; }

protected:
  // widget: the Qt widget this control drives; nullptr gives a painted widget that forwards
  // painting and mouse input to the virtual methods below.
  // The owner is the parent's form; a form passes its own owner and no parent. The control goes
  // with its parent all the same: its widget lives in the parent's.
  TControl(TComponent* AOwner, TWinControl* AParent, const std::string& AName, TControlLayer ALayer,
           QWidget* AWidget = nullptr);

  // Painted controls draw here, in logical pixels.
  void Paint(QPainter& APainter) override;
  // Whether a point (local coordinates) belongs to the control for the mouse.
  bool HitTest(const QPoint& APoint) const override;
  void MouseDown(const QPoint& APoint) override;
  void MouseUp(const QPoint& APoint, bool AInside) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyPress(int AQtKey, bool& AHandled) override;
  void KeyRelease(int AQtKey, bool& AHandled) override;
  // Something that affects the look changed: drop the cached looks and repaint.
  virtual void Changed();
  // Sets a field the look depends on; Changed() when the value is new. Returns whether it was.
  template <class T>
  bool SetProperty(T& AField, const T& AValue) {
    if (AField == AValue) return false;
    AField = AValue;
    Changed();
    return true;
  }
  // Draws one look of the control at the painter's origin. ALook is a number the control chooses
  // (normal, hot, pressed ...); each look is rendered once by ARender, in logical pixels, and
  // then only blitted until the control's size or a property changes.
  using TRenderLook = std::function<void(QPainter& APainter, const QSize& ASize)>;
  void PaintLook(QPainter& APainter, int ALook, const TRenderLook& ARender);
  // Whether the user could click it now: enabled here and above, and shown.
  bool Clickable() const;
  virtual void BoundsChanged() {}
  void EnabledChanged() override { Changed(); }
  virtual void VisibleChanged() {}
  // A modal window now keeps the user from this control's window until it closes: its rendered
  // looks are let go, to be rendered again if it is painted before then.
  void WindowBlocked() override;
  void UpdateAccessibleName();

  friend class TWinControl;

private:
  void ApplyGeometry();
  // The caption, else the description, else the caption of the label naming it.
  const std::string& OwnName() const;

  TWinControl* parent_;
  QWidget* widget_;
  TControlLayer layer_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool alignWithMargins_ = false;
  TMargins margins_;
  TAnchors anchors_ = akLeft | akTop;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  std::string description_;
  TControl* focusControl_ = nullptr;
  TControl* namedBy_ = nullptr;  // the label whose FocusControl this is
  std::optional<TFont> font_;
  TColor color_ = clBtnFace;
  int tabOrder_ = -1;
  std::unique_ptr<PaintCache> looks_;  // made by the first PaintLook
};

// A control that holds others and docks them by their Align. Freeing it frees them.
class TWinControl : public TControl {
public:
  ~TWinControl() override;
  const std::vector<TControl*>& Controls() const { return controls_; }
  // Lays out docked children and keeps anchored ones at their distances.
  void AlignControls();

protected:
  TWinControl(TComponent* AOwner, TWinControl* AParent, const std::string& AName, TControlLayer ALayer,
              QWidget* AWidget = nullptr);
  void BoundsChanged() override;
  // The area docked children share: the whole control, less what a frame takes.
  virtual void AdjustClientRect(int& ALeft, int& ATop, int& ARight, int& ABottom) const;

private:
  friend class TControl;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  std::vector<TControl*> controls_;
  int lastWidth_ = -1, lastHeight_ = -1;
};
