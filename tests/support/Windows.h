// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Finding what a user sees: top-level windows, the forms behind them, controls by name,
// message boxes and their buttons.
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;
class TComponent;
class TControl;
class TForm;
class TWinControl;

namespace harness {

// The window that takes input now: an open popup menu, else the innermost modal window, else
// the active window. Nullptr when nothing visible qualifies.
QWidget* TopWindow();
// Every visible top-level window, popups excluded.
std::vector<QWidget*> VisibleWindows();

std::string Caption(const QWidget* AWindow);
// All text a window shows: label texts and control captions, joined by newlines.
std::string Text(const QWidget* AWindow);

// The form living in a window (searched among the application's components), or nullptr for
// windows that are not forms, such as message boxes.
TForm* FormOf(const QWidget* AWindow);
// A live form by caption (nullptr when there is none).
TForm* FindForm(std::string_view ACaption);

// A control by object name anywhere under ARoot (ARoot itself excluded).
TControl* FindControl(const TWinControl* ARoot, std::string_view AName);
template <class T>
T* Find(const TWinControl* ARoot, std::string_view AName) {
  return dynamic_cast<T*>(FindControl(ARoot, AName));
}
// A component (a timer, a menu, an image list) by name among everything AOwner owns, deeply.
TComponent* FindComponent(const TComponent* AOwner, std::string_view AName);
template <class T>
T* FindOwned(const TComponent* AOwner, std::string_view AName) {
  return dynamic_cast<T*>(FindComponent(AOwner, AName));
}
// Every control under ARoot, depth first in creation order.
std::vector<TControl*> AllControls(const TWinControl* ARoot);

// A push button of a window that is not a form (a message box) by its text, "&" ignored.
QAbstractButton* FindButton(const QWidget* AWindow, std::string_view AText);

// Closes every open popup menu: a menu runs no loop, so Application->Terminate() leaves it up.
void CloseMenus();

}  // namespace harness
