// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Control.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "FontMap.h"
#include "Form.h"
#include "PaintCache.h"
#include "PaintedWidget.h"
#include "WindowEnd.h"

namespace {
QWidget* MakeWidget(ControlHost* AHost, TWinControl* AParent, QWidget* AWidget) {
  QWidget* parentWidget = AParent ? AParent->Widget() : nullptr;
  QWidget* widget = AWidget ? AWidget : new PaintedWidget(AHost, parentWidget);
  if (AWidget && parentWidget) widget->setParent(parentWidget);
  return widget;
}

const TFont& DefaultFont() {
  static const TFont font;
  return font;
}
}  // namespace

// With a parent, AOwner is ignored and the parent's form becomes the owner, so the form's
// destruction deletes controls at every depth.
TControl::TControl(TComponent* AOwner, TWinControl* AParent, const std::string& AName, TControlLayer ALayer,
                   QWidget* AWidget)
    : TComponent(AParent ? static_cast<TComponent*>(AParent->Form()) : AOwner, AName),
      parent_(AParent),
      widget_(MakeWidget(this, AParent, AWidget)),
      layer_(ALayer) {
  widget_->setObjectName(QString::fromStdString(AName));
  // The mouse goes through a decoration to whatever lies beneath it.
  if (layer_ == TControlLayer::Decoration) widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (parent_) {
    parent_->InsertControl(this);
    widget_->setFont(ToQFont(Font()));
    widget_->show();  // shown with its parent, as every control is visible until told otherwise
  }
}

TControl::~TControl() {
  // From here on the widget serves nothing: what a screen reader asks meanwhile finds no host.
  if (auto* painted = dynamic_cast<PaintedWidget*>(widget_)) painted->Orphan();
  // A label and the control it names may go in either order.
  if (namedBy_ && namedBy_->focusControl_ == this) namedBy_->focusControl_ = nullptr;
  if (focusControl_ && focusControl_->namedBy_ == this) focusControl_->namedBy_ = nullptr;
  // Owned components go while this control's widget and its place in the parent still exist.
  DestroyComponents();
  if (parent_) parent_->RemoveControl(this);
  if (widget_ && widget_->isWindow())
    EndTopLevelWindow(widget_);
  else
    delete widget_;
}

// The topmost control if it is a form, else null. It is also null while the form's base classes
// are being built or destroyed, since the cast sees no TForm then.
TForm* TControl::Form() const {
  const TControl* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  const bool resized = AWidth != width_ || AHeight != height_;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  ApplyGeometry();
  // A mere move keeps the cached looks, which depend on the size and not on the position.
  if (resized) {
    BoundsChanged();
    Changed();
  }
  // A docked control's new size shifts its siblings, and its own position may be overruled here.
  if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::ApplyGeometry() {
  if (!parent_) return;  // a form places its window itself
  widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetAlign(TAlign AAlign) {
  if (align_ == AAlign) return;
  align_ = AAlign;
  if (parent_) parent_->AlignControls();
}

void TControl::SetAlignWithMargins(bool AValue) {
  if (alignWithMargins_ == AValue) return;
  alignWithMargins_ = AValue;
  if (parent_) parent_->AlignControls();
}

void TControl::SetMargins(const TMargins& AMargins) {
  if (margins_ == AMargins) return;
  margins_ = AMargins;
  if (parent_ && alignWithMargins_) parent_->AlignControls();
}

void TControl::SetVisible(bool AValue) {
  if (visible_ == AValue) return;
  visible_ = AValue;
  widget_->setVisible(AValue);
  // A hidden control gives up its docked strip and a shown one claims it again.
  if (parent_ && align_ != alNone) parent_->AlignControls();
  VisibleChanged();
  // Showing a label that points at a control can change which control is live, so the form places
  // the focus anew.
  if (AValue && focusControl_)
    if (TForm* form = Form()) form->CueShown();
}

void TControl::SetEnabled(bool AValue) {
  if (enabled_ == AValue) return;
  enabled_ = AValue;
  widget_->setEnabled(AValue);  // Qt sends the change to the children as well
}

// Unlike enabled_, the widget's answer is also false when a parent is disabled.
bool TControl::EffectivelyEnabled() const { return widget_->isEnabled(); }

void TControl::SetCaption(const std::string& AValue) {
  if (caption_ == AValue) return;
  caption_ = AValue;
  if (!parent_) widget_->setWindowTitle(QString::fromStdString(AValue));
  UpdateAccessibleName();
  Changed();
}

void TControl::SetDescription(const std::string& AValue) {
  description_ = AValue;
  UpdateAccessibleName();
}

void TControl::SetHint(const std::string& AValue) { widget_->setAccessibleDescription(QString::fromStdString(AValue)); }

void TControl::SetFocusControl(TControl* AControl) {
  // Another label may have claimed the old target since; its link is then left alone.
  if (focusControl_ && focusControl_->namedBy_ == this) focusControl_->namedBy_ = nullptr;
  focusControl_ = AControl;
  if (!AControl) return;
  AControl->namedBy_ = this;
  AControl->UpdateAccessibleName();
}

// The caption wins, then the description, then the caption of the label that names this control: a
// bar with neither, under a label "Copying", is called "Copying".
const std::string& TControl::OwnName() const {
  const std::string& own = caption_.empty() ? description_ : caption_;
  return own.empty() && namedBy_ ? namedBy_->Caption() : own;
}

void TControl::UpdateAccessibleName() {
  widget_->setAccessibleName(QString::fromStdString(OwnName()));
  // The named control may be borrowing this caption, so its name is refreshed too.
  if (focusControl_ && focusControl_->namedBy_ == this) focusControl_->UpdateAccessibleName();
}

TAccessibleFacts TControl::Accessible() const { return {}; }

std::string TControl::AccessibleName() const {
  const bool cue = Accessible().Role == TAccessibleRole::StaticText && focusControl_ &&
                   focusControl_->Accessible().Role == TAccessibleRole::Button;
  if (!cue) return OwnName();
  // A guide cue read alone: its words without the arrow, then what it points at.
  QString words = QString::fromStdString(caption_);
  words.remove(QStringLiteral("<-")).remove(QStringLiteral("->"));
  words = words.trimmed();
  const QString target = QString::fromStdString(focusControl_->OwnName());
  // "-> Click here" pointing at a button "Start" reads "Click here：Start"; a bare "->" reads just
  // "Start".
  return (words.isEmpty() ? target : words + QStringLiteral("：") + target).toStdString();
}

// Looked up through the parents at each call, so a control without a font of its own follows the
// nearest one that has it.
const TFont& TControl::Font() const {
  if (font_) return *font_;
  return parent_ ? parent_->Font() : DefaultFont();
}

void TControl::SetFont(const TFont& AFont) {
  if (font_ && *font_ == AFont) return;
  font_ = AFont;
  widget_->setFont(ToQFont(AFont));
  Changed();
}

void TControl::SetColor(TColor AColor) {
  if (color_ == AColor) return;
  color_ = AColor;
  Changed();
}

void TControl::SetTabOrder(int AValue) { tabOrder_ = AValue; }

// The widget counts as visible only if its parents are shown too, so nothing in a hidden window
// can be clicked.
bool TControl::Clickable() const { return EffectivelyEnabled() && widget_->isVisible(); }

void TControl::Click() {
  if (Clickable() && OnClick) OnClick(this);
}

void TControl::Paint(QPainter&) {}

bool TControl::HitTest(const QPoint&) const { return true; }

void TControl::MouseDown(const QPoint&) {}

// Releasing the button outside the control cancels the click.
void TControl::MouseUp(const QPoint&, bool AInside) {
  if (AInside) Click();
}

void TControl::MouseEnter() {}

void TControl::MouseLeave() {}

void TControl::KeyPress(int, bool&) {}

void TControl::KeyRelease(int, bool&) {}

// Whatever affects the painted picture must end here: without clearing the looks, the repaint
// could draw the old one.
void TControl::Changed() {
  if (looks_) looks_->Clear();
  widget_->update();
}

// Unlike Changed, this asks for no repaint; PaintLook fills the cache again when next painted.
void TControl::WindowBlocked() {
  if (looks_) looks_->Clear();
}

// The cache is made on first use, so looks_ stays null in controls that never paint through it.
void TControl::PaintLook(QPainter& APainter, int ALook, const TRenderLook& ARender) {
  if (!looks_) looks_ = std::make_unique<PaintCache>();
  looks_->Draw(APainter, ALook, QSize(width_, height_), ARender);
}

// ---------------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner, TWinControl* AParent, const std::string& AName, TControlLayer ALayer,
                         QWidget* AWidget)
    : TControl(AOwner, AParent, AName, ALayer, AWidget) {}

TWinControl::~TWinControl() {
  // The child controls go with their container, latest first, while their widgets are still
  // theirs: the form owns them, but their widgets sit in this one's, which goes with it.
  while (!controls_.empty()) delete controls_.back();  // each destructor unlinks itself
  DestroyComponents();  // a form's timers, menus and lists, before its window goes
}

void TWinControl::InsertControl(TControl* AControl) {
  // The list keeps creation order, which docking and tab order rely on; only the widgets are
  // restacked below.
  controls_.push_back(AControl);
  // Creation order within a layer; a decoration goes under the first control of a higher layer.
  QWidget* widget = AControl->Widget();
  widget->raise();
  for (TControl* sibling : controls_) {
    if (sibling->Layer() > AControl->Layer()) {
      widget->stackUnder(sibling->Widget());
      break;
    }
  }
}

void TWinControl::RemoveControl(TControl* AControl) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), AControl), controls_.end());
}

void TWinControl::BoundsChanged() { AlignControls(); }

// An override narrows the rectangle, given as left, top, right and bottom edges, to keep docked
// children off a border.
void TWinControl::AdjustClientRect(int&, int&, int&, int&) const {}

void TWinControl::AlignControls() {
  // The first call only records the size, as there is no earlier one to compare with. Growing from
  // 400 to 450 gives dw = 50: a control anchored left and right becomes 50 wider, one anchored
  // right alone moves 50 to the right.
  const int dw = lastWidth_ < 0 ? 0 : Width() - lastWidth_;
  const int dh = lastHeight_ < 0 ? 0 : Height() - lastHeight_;
  // Stored before any child moves, so a nested call finds no difference and cannot shift anchored
  // controls twice.
  lastWidth_ = Width();
  lastHeight_ = Height();

  // Anchored controls keep their distances to the named edges.
  if (dw || dh) {
    for (TControl* c : controls_) {
      if (c->align_ != alNone) continue;
      int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
      if (c->anchors_ & akRight) (c->anchors_ & akLeft) ? w += dw : l += dw;
      if (c->anchors_ & akBottom) (c->anchors_ & akTop) ? h += dh : t += dh;
      // These controls have alNone, so SetBounds does not call back into this layout.
      c->SetBounds(l, t, w, h);
    }
  }

  // Docking: top and bottom edges first, then left and right, then the rest to alClient.
  int left = 0, top = 0, right = Width(), bottom = Height();
  AdjustClientRect(left, top, right, bottom);
  // Each pass takes its strips in creation order from what is left. In 300 by 200 without margins,
  // a top bar 30 high leaves a left panel 80 wide the height 170, and alClient gets 220 by 170 at
  // (80, 30).
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      // Tests the control's own flag, not the widget's visibility, so the layout also works while
      // the window is hidden.
      if (c->align_ != pass || !c->visible_) continue;
      const TMargins m = c->alignWithMargins_ ? c->margins_ : TMargins{0, 0, 0, 0};
      int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
      switch (pass) {
        case alTop:
          l = left + m.Left, t = top + m.Top, w = right - left - m.Left - m.Right;
          // Margins count towards the strip: a bar 30 high with margins of 3 uses up 36.
          top += h + m.Top + m.Bottom;
          break;
        case alBottom:
          l = left + m.Left, t = bottom - h - m.Bottom, w = right - left - m.Left - m.Right;
          bottom -= h + m.Top + m.Bottom;
          break;
        case alLeft:
          l = left + m.Left, t = top + m.Top, h = bottom - top - m.Top - m.Bottom;
          left += w + m.Left + m.Right;
          break;
        case alRight:
          l = right - w - m.Right, t = top + m.Top, h = bottom - top - m.Top - m.Bottom;
          right -= w + m.Left + m.Right;
          break;
        // alClient takes nothing off the rectangle, so several such controls share the same area.
        default:
          l = left + m.Left, t = top + m.Top;
          w = right - left - m.Left - m.Right, h = bottom - top - m.Top - m.Bottom;
          break;
      }
      if (l == c->left_ && t == c->top_ && w == c->width_ && h == c->height_) continue;
      const bool resized = w != c->width_ || h != c->height_;
      // Written directly, because SetBounds on a docked control would start this layout again.
      // Margins larger than the space left would give a negative size, hence the floor of 0.
      c->left_ = l, c->top_ = t, c->width_ = std::max(0, w), c->height_ = std::max(0, h);
      c->ApplyGeometry();
      if (resized) {
        // A container lays out its own children here, before the next sibling is placed.
        c->BoundsChanged();
        c->Changed();
      }
    }
  }
}
