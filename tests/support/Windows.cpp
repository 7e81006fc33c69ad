// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "Application.h"

namespace harness {
namespace {

// Looks up live windows and what is in them through two structures: Qt's widgets, and the
// framework's components. FormOf and FindForm follow ownership down from Application, while Text
// and FindControl go through the controls that AllControls gathers. Searches return the first
// match, so among duplicates the one met earliest wins.
TForm* FindFormUnder(const TComponent* AOwner, const std::function<bool(const TForm*)>& AMatch) {
  for (TComponent* c : AOwner->Components()) {
    if (auto* form = dynamic_cast<TForm*>(c); form && AMatch(form)) return form;
    if (TForm* inner = FindFormUnder(c, AMatch)) return inner;
  }
  return nullptr;
}

// A control is added before its own children, and only a TWinControl is descended into.
void Collect(const TWinControl* ARoot, std::vector<TControl*>& AOut) {
  for (TControl* c : ARoot->Controls()) {
    AOut.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) Collect(w, AOut);
  }
}

}  // namespace

QWidget* TopWindow() {
  // Each candidate must also be visible; a hidden one falls through to the next kind.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->isVisible()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  return nullptr;
}

std::vector<QWidget*> VisibleWindows() {
  std::vector<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) out.push_back(w);
  return out;
}

std::string Caption(const QWidget* AWindow) { return AWindow ? AWindow->windowTitle().toStdString() : std::string(); }

std::string Text(const QWidget* AWindow) {
  std::string out;
  if (!AWindow) return out;
  // A form's text comes from its controls' captions; the QLabel search serves only windows without
  // a form.
  if (TForm* form = FormOf(AWindow)) {
    for (TControl* c : AllControls(form))
      if (!c->Caption().empty()) out += c->Caption() + "\n";
    return out;
  }
  for (QLabel* label : AWindow->findChildren<QLabel*>())
    if (!label->text().isEmpty()) out += label->text().toStdString() + "\n";
  return out;
}

TForm* FormOf(const QWidget* AWindow) {
  if (!AWindow || !Application) return nullptr;
  // Matches the form's own widget by identity, so a child widget inside a form finds nothing.
  return FindFormUnder(Application, [&](const TForm* f) { return f->Widget() == AWindow; });
}

TForm* FindForm(std::string_view ACaption) {
  if (!Application) return nullptr;
  return FindFormUnder(Application, [&](const TForm* f) { return f->Caption() == ACaption; });
}

TControl* FindControl(const TWinControl* ARoot, std::string_view AName) {
  for (TControl* c : AllControls(ARoot))
    if (c->Name() == AName) return c;
  return nullptr;
}

TComponent* FindComponent(const TComponent* AOwner, std::string_view AName) {
  if (!AOwner) return nullptr;
  for (TComponent* c : AOwner->Components()) {
    if (c->Name() == AName) return c;
    // Everything under one component is searched before its next sibling, so a deep match can win
    // over a later shallow one.
    if (TComponent* inner = FindComponent(c, AName)) return inner;
  }
  return nullptr;
}

std::vector<TControl*> AllControls(const TWinControl* ARoot) {
  std::vector<TControl*> out;
  if (ARoot) Collect(ARoot, out);
  return out;
}

QAbstractButton* FindButton(const QWidget* AWindow, std::string_view AText) {
  if (!AWindow) return nullptr;
  for (QAbstractButton* b : AWindow->findChildren<QAbstractButton*>()) {
    QString text = b->text();
    // "&Yes" is compared as "Yes"; every ampersand goes, including a doubled one that stands for a
    // literal "&".
    text.remove(QLatin1Char('&'));
    if (text.toStdString() == AText) return b;
  }
  return nullptr;
}

void CloseMenus() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();
}

}  // namespace harness
