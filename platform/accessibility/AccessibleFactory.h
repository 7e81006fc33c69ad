// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: screen readers read the forms and kinds through the toolkit's accessibility
// interfaces, which this installs.
#include <string>

class QWidget;

// Once, after the toolkit is up.
void InstallAccessibility();
// The name screen readers list the program by.
void NameProgramForScreenReaders(const std::string& ATitle);

// A screen reader or another assistive technology is listening on the accessibility bus.
bool AssistiveTechnologyActive();
// For tests: the headless platform has no accessibility bus, so nothing would ever listen.
void AssumeAssistiveTechnology(bool AValue);

// A bar's value changed (0..100): screen readers read it out as it fills.
void NotifyValueChanged(QWidget* AWidget, int AValue);
