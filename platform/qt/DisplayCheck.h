#pragma once
#include <string>

// Empty when a display can be reached (or an explicit Qt platform is chosen); otherwise a
// one-line reason. Checked before Qt starts, because Qt aborts without a display.
std::string MissingDisplayReason();
