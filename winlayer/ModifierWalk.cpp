// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/ModifierWalk.h"

// Compares each new modifier mask with the state kept from the last walk, so repeating a mask
// sends nothing.
bool wascmdKey = false;
bool wasshiftKey = false;
bool wasalphaLock = false;
bool wasoptionKey = false;
bool wascontrolKey = false;

namespace winlayer {
namespace {

struct Modifier {
  uint32_t bit;
  bool* flag;
  unsigned long code;
};

// Row order is message order: going from 0x100 to 0x800 sends 18 up, then 18 down.
const Modifier kModifiers[] = {
    {kCmdKeyBit, &wascmdKey, VK_MENU},
    {kShiftKeyBit, &wasshiftKey, VK_SHIFT},
    {kAlphaLockBit, &wasalphaLock, VK_CAPITAL},
    {kOptionKeyBit, &wasoptionKey, VK_MENU},
    {kControlKeyBit, &wascontrolKey, VK_CONTROL},
};

}  // namespace

void WalkModifiers(uint32_t modifiers, WndProc proc) {
  for (const Modifier& m : kModifiers) {
    const bool down = (modifiers & m.bit) != 0;
    // While proc runs, the flag still holds the old state; with a null proc it changes silently.
    if (proc && down && !*m.flag) proc(nullptr, WM_KEYDOWN, m.code, 0);
    if (proc && !down && *m.flag) proc(nullptr, WM_KEYUP, m.code, 0);
    *m.flag = down;
  }
}

}  // namespace winlayer
