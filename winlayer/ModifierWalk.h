// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The five process-wide modifier flags and the walk that turns one change of the
// modifier state into key messages: command, shift, caps lock, option, control, in this
// order, WM_KEYDOWN for a modifier that went down, WM_KEYUP for one that went up, with
// the codes 18, 16, 20, 18, 17 (command and option share VK_MENU).
//
// Use: WalkModifiers(bitsAfterTheChange, proc). The flags are shared by all windows.
#pragma once

#include <cstdint>

#include "winlayer/WinTypes.h"

extern bool wascmdKey;
extern bool wasshiftKey;
extern bool wasalphaLock;
extern bool wasoptionKey;
extern bool wascontrolKey;

namespace winlayer {

// Modifier bits as the original platform gives them.
inline constexpr uint32_t kCmdKeyBit = 0x100, kShiftKeyBit = 0x200, kAlphaLockBit = 0x400,
                          kOptionKeyBit = 0x800, kControlKeyBit = 0x1000;

inline constexpr unsigned long VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_CAPITAL = 20;

// Calls proc(null, WM_KEYDOWN/WM_KEYUP, code, 0) for each flag that differs from its bit
// and updates the flags.
void WalkModifiers(uint32_t modifiers, WndProc proc);

}  // namespace winlayer
