// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the keyboard translation remembers between key events: which keys are down (a
// press of a key already down is the server's auto-repeat and gives no messages) and
// the modifier bits after a modifier key went down or up.
//
// Use: the key handlers of InstallMacHandler keep one for the process (Keyboard()).
#pragma once

#include <bitset>
#include <cstdint>

namespace winlayer {

// The original platform's modifier bits for a GDK modifier state: Super -> command,
// Shift, Lock -> caps lock, Alt (Mod1) -> option, Control.
uint32_t MacModifierBits(unsigned gdkState);

class KeyboardState {
 public:
  // False when the key was already down (a repeat).
  bool Press(unsigned x11Keycode);
  void Release(unsigned x11Keycode);
  // Forget held keys, e.g. when the window lost the focus and their releases go elsewhere.
  void Clear();

  // The modifier bits once the modifier key x11Keycode has gone down or up, from the
  // state GDK gives with the event (the state before it). Call after Press / Release of
  // that key.
  uint32_t ModifiersAfter(unsigned x11Keycode, bool press, unsigned gdkState);

 private:
  bool AnyDownKeyHolds(uint32_t bit) const;

  std::bitset<256> m_down;
  bool m_lockAtPress = false;
};

KeyboardState& Keyboard();

}  // namespace winlayer
