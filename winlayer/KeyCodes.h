// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Keyboard codes: the X11 keycode of a key event is mapped by physical key position to
// the hardware key code the original keyboard gives at that place, then through
// TranslatedCodes to the classic virtual-key code the procedures receive.
//
// Use: TranslateKeyCode(MacKeyCodeForX11(event->hardware_keycode)).
#pragma once

#include <cstdint>

// Classic virtual-key codes, indexed by hardware key code 0..127.
extern const int32_t TranslatedCodes[128];

namespace winlayer {

// No key of the original keyboard sits where this X11 key is.
inline constexpr uint32_t kNoMacKey = 0xFFFF;

// Hardware key codes of the modifier keys.
inline constexpr uint32_t kMacRightCommand = 0x36, kMacCommand = 0x37, kMacShift = 0x38,
                          kMacCapsLock = 0x39, kMacOption = 0x3A, kMacControl = 0x3B,
                          kMacRightShift = 0x3C, kMacRightOption = 0x3D, kMacRightControl = 0x3E,
                          kMacFunction = 0x3F;

// The hardware key code at the position of X11 keycode (evdev + 8); kNoMacKey if none.
uint32_t MacKeyCodeForX11(unsigned x11Keycode);

// TranslatedCodes[code]; 0 for a code outside 0..127.
int32_t TranslateKeyCode(uint32_t macKeyCode);

// Modifier keys change the modifier state and give no key press of their own.
bool IsModifierKey(uint32_t macKeyCode);

}  // namespace winlayer
