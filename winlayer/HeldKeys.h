// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Keys for an edit field that is not made yet. A window may list a field in its focus
// ring before the field exists (it is made after the window's first frame); key presses
// that would go to that field are held in order and handed to the field once it exists,
// so nothing typed in between is lost.
//
// Use: MacHandler holds a key press the window's procedure passed on, while the ring is on
// the field still to come; the screen calls ReplayHeldKeys once it has made the field.
#pragma once

#include "winlayer/WinTypes.h"

typedef struct _GdkEventKey GdkEventKey;

namespace winlayer {

// Holds a copy of key when window's ring is on a field still to come; true when held (the
// key then goes nowhere else now).
bool HoldKeyForPendingField(WindowRef window, const GdkEventKey* key);

// How many key presses window holds.
int HeldKeyCount(WindowRef window);

// Hands the held keys to field as the toolkit would have, in the order they came, and
// forgets them.
void ReplayHeldKeys(WindowRef window, ControlRef field);

}  // namespace winlayer
