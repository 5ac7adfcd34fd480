// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The character a key press carries in WM_CHAR: one Mac Roman byte, as the original
// keyboard gives it. Keys without a printable character give their fixed control codes
// (Return 13, Enter 3, arrows 28 to 31, function keys 16, ...); keypad keys give their
// characters whatever Num Lock says; control with a letter gives its control code.
//
// Use: KeyCharCode(MacKeyCodeForX11(event->hardware_keycode), event->keyval, event->state).
#pragma once

#include <cstdint>

namespace winlayer {

// 0 when the character has no Mac Roman byte.
uint8_t KeyCharCode(uint32_t macKeyCode, unsigned keyval, unsigned gdkState);

}  // namespace winlayer
