// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Screen readers see a window's drawn buttons as push buttons under its content view: one
// accessible object per focus-ring item that has no control of its own, with the item's
// name, its bounds, the focused state the ring gives it and a press action that sends the
// same WM_COMMAND a key press does.
#pragma once

#include "winlayer/WinTypes.h"

namespace winlayer {

// Makes the content views (drawing areas) and edit fields of the process ours for screen
// readers; before the first of them is asked for its accessible object. Called again, it
// does nothing.
void UseAccessibleTypes();

// Gives the window's content view accessible children for the drawn items of its focus
// ring, replacing those it had; called by SetFocusItems.
void AttachAccessibleItems(WindowRef window);

// The ring has moved: the focused child tells screen readers so.
void NoteAccessibleFocus(WindowRef window);
// Tells the focused child's focus again, moved or not (the window's default focus, set).
void TellAccessibleFocus(WindowRef window);

// Input is held (a request runs) or released: every drawn button and field of the
// process's windows tells its changed sensitivity.
void NoteInputHeld(bool held);

}  // namespace winlayer
