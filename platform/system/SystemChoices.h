// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// What differs by system in how windows end, when input arrives and how a key repeat is told,
// each a portable policy (WindowEnd, InputFromEventLoop, KeyRepeat) that every build carries. A
// system's part only names its choices (OwnChoices in System.h), so the Linux tests can run the
// Windows and web choices too. Internal.

// How a closed top-level window whose form is gone ends.
enum class WindowEnd {
  // Hidden now, freed once the event that freed the form is done.
  WhenEventDone,
  // Hidden now, freed a moment later: a window manager (under Wine) may still offer it the
  // keyboard, which Wine then passes on to the window that is active now; offered to a window
  // already gone, the keyboard would go nowhere.
  AfterAMoment,
};

// When mouse buttons and keys reach the windows.
enum class InputDelivery {
  // Inside the window system's own delivery.
  AsDelivered,
  // From the event loop, once the window system's callback has returned: where that callback
  // cannot run a nested event loop (the browser's, which cannot be suspended while the loop below
  // is suspended already), a handler that opens a modal window would otherwise freeze the program.
  FromEventLoop,
};

// How a key press is told to repeat a key still held down.
enum class KeyRepeat {
  // The window system marks repeats itself: a lost release leaves nothing held.
  ToolkitMark,
  // The toolkit also marks as a repeat the first press after a release that reached none of our
  // windows (the window that took the press closed before the key came up); the system's own
  // key state (NoteKeyDown) tells the two apart.
  SystemKeyState,
};

struct SystemChoices {
  WindowEnd windowEnd;
  InputDelivery input;
  KeyRepeat keyRepeat;
};

inline constexpr SystemChoices LinuxChoices{WindowEnd::WhenEventDone, InputDelivery::AsDelivered, KeyRepeat::ToolkitMark};
inline constexpr SystemChoices WindowsChoices{WindowEnd::AfterAMoment, InputDelivery::AsDelivered,
                                              KeyRepeat::SystemKeyState};
inline constexpr SystemChoices WebChoices{WindowEnd::WhenEventDone, InputDelivery::FromEventLoop, KeyRepeat::ToolkitMark};

// The choices in force: the system's own until another is used.
const SystemChoices& ChoicesInForce();
// For tests: another system's choices on this one.
void UseChoices(const SystemChoices& AChoices);
