// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "KeyRepeat.h"

#include <QKeyEvent>

#include <bitset>

#include "SystemChoices.h"

namespace {
std::bitset<256>& DownBefore() {
  static std::bitset<256> keys;
  return keys;
}
}  // namespace

void NoteKeyDown(std::uint32_t ANativeVirtualKey, bool AWasDownBefore) {
  // The mask keeps the index inside the 256 bits, as bitset's operator[] checks nothing;
  // RepeatsHeldKey masks alike and so reads the same bit.
  DownBefore()[ANativeVirtualKey & 0xff] = AWasDownBefore;
}

bool RepeatsHeldKey(const QKeyEvent& AEvent) {
  if (!AEvent.isAutoRepeat()) return false;
  switch (ChoicesInForce().keyRepeat) {
    case KeyRepeat::ToolkitMark:
      return true;
    case KeyRepeat::SystemKeyState:
      // A key never noted reads false and counts as a new press.
      return DownBefore()[AEvent.nativeVirtualKey() & 0xff];
  }
  return true;
}
