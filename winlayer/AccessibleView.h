// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Screen readers see a window's drawn buttons as push buttons under its content view: one
// accessible object per focus-ring item that has no control of its own, with the item's
// name, its bounds, the focused state the ring gives it and a press action that sends the
// same WM_COMMAND a key press does.
#pragma once

#include "winlayer/WinTypes.h"

namespace winlayer {

// Gives the window's content view accessible children for the drawn items of its focus
// ring, replacing those it had; called by SetFocusItems.
void AttachAccessibleItems(WindowRef window);

// The ring has moved: the focused child tells screen readers so.
void NoteAccessibleFocus(WindowRef window);

}  // namespace winlayer
