// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/KeyboardState.h"

#include <gdk/gdk.h>

#include "winlayer/KeyCodes.h"
#include "winlayer/ModifierWalk.h"

namespace winlayer {
namespace {

// The bit a modifier key holds down; 0 for caps lock (a toggle) and the function key.
uint32_t HeldBitOfKey(uint32_t mac) {
  switch (mac) {
    case kMacCommand:
    case kMacRightCommand: return kCmdKeyBit;
    case kMacShift:
    case kMacRightShift: return kShiftKeyBit;
    case kMacOption:
    case kMacRightOption: return kOptionKeyBit;
    case kMacControl:
    case kMacRightControl: return kControlKeyBit;
    default: return 0;
  }
}

}  // namespace

uint32_t MacModifierBits(unsigned gdkState) {
  uint32_t bits = 0;
  if (gdkState & (GDK_SUPER_MASK | GDK_MOD4_MASK)) bits |= kCmdKeyBit;
  if (gdkState & GDK_SHIFT_MASK) bits |= kShiftKeyBit;
  if (gdkState & GDK_LOCK_MASK) bits |= kAlphaLockBit;
  if (gdkState & GDK_MOD1_MASK) bits |= kOptionKeyBit;
  if (gdkState & GDK_CONTROL_MASK) bits |= kControlKeyBit;
  return bits;
}

bool KeyboardState::Press(unsigned x11Keycode) {
  if (x11Keycode >= m_down.size()) return true;
  if (m_down.test(x11Keycode)) return false;
  m_down.set(x11Keycode);
  return true;
}

void KeyboardState::Release(unsigned x11Keycode) {
  if (x11Keycode < m_down.size()) m_down.reset(x11Keycode);
}

void KeyboardState::Clear() { m_down.reset(); }

bool KeyboardState::AnyDownKeyHolds(uint32_t bit) const {
  for (unsigned code = 0; code < m_down.size(); ++code) {
    if (m_down.test(code) && HeldBitOfKey(MacKeyCodeForX11(code)) == bit) return true;
  }
  return false;
}

uint32_t KeyboardState::ModifiersAfter(unsigned x11Keycode, bool press, unsigned gdkState) {
  const uint32_t macKeyCode = MacKeyCodeForX11(x11Keycode);
  const uint32_t bits = MacModifierBits(gdkState);
  if (macKeyCode == kMacCapsLock) {
    // The server locks on the press that finds it unlocked and unlocks on the release
    // of the press that found it locked.
    if (press) {
      m_lockAtPress = (bits & kAlphaLockBit) != 0;
      return bits | kAlphaLockBit;
    }
    return m_lockAtPress ? bits & ~kAlphaLockBit : bits | kAlphaLockBit;
  }
  const uint32_t bit = HeldBitOfKey(macKeyCode);
  if (press || bit == 0) return bits | bit;
  // The released key is up now, but its twin on the other side may still hold the bit.
  return AnyDownKeyHolds(bit) ? bits | bit : bits & ~bit;
}

KeyboardState& Keyboard() {
  static KeyboardState state;
  return state;
}

}  // namespace winlayer
