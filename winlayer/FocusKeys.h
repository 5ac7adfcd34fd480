// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Keyboard focus over drawn buttons: Tab and Shift+Tab walk a window's focus ring, Enter
// or Space on a drawn button sends the window's procedure WM_COMMAND (the button's
// command, 0), which it handles as a pointer press on that button; Enter in a field
// presses its button; Escape (where the window asks for it) and Ctrl+W act as its cancel
// button, or as its close box (WM_CLOSE). The ring itself is painted by the window's own
// procedure, with DrawFocusRing, where the keyboard has put it.
//
// Use (a screen or dialog):
//   winlayer::SetFocusItems(window, items);       // whenever what it shows changes
//   ... in WM_PAINT: winlayer::DrawFocusRing(context, window, kLightYellow);
//   ... in WM_COMMAND: press the button wParam names.
#pragma once

#include <vector>

#include "winlayer/FocusRing.h"
#include "winlayer/WinTypes.h"

namespace winlayer {

// Lists the window's items in reading order; a window without items keeps the toolkit's
// own key handling. Fields get their names for screen readers here. preferred is the
// window's default focus (FocusRing::SetItems); the toolkit's focus goes where the ring
// is, so that readers hear that item whenever the window's focus comes back.
void SetFocusItems(WindowRef window, std::vector<FocusItem> items, int preferred = 0);

// Makes command the window's cancel button: Ctrl+W presses it instead of closing the
// window, and so does Escape when escapeCancels.
void SetCancelButton(WindowRef window, int command, bool escapeCancels);

// The command of the item the keyboard is on (a field counts while it holds the focus);
// 0 when none.
int FocusedCommand(WindowRef window);

// Paints a two-pixel frame just outside the focused item, once the keyboard has moved the
// ring; nothing otherwise. Its inner line is light, its outer line dark (0x00BBGGRR): over
// any skin one of the two stands out (3:1 or more for a black and a light yellow).
void DrawFocusRing(CGContextRef target, WindowRef window, unsigned long light, unsigned long dark);

// A key press on window (GDK keyval and modifier state): true when the ring took it.
bool HandleFocusKey(WindowRef window, unsigned keyval, unsigned state);

// Puts the ring on the drawn button command of window, shown (a screen reader's focus
// request); false when window has no such button.
bool FocusOnButton(WindowRef window, int command);

// Puts the ring, not shown, on item command of window (a window opening on a field that
// is still to be made); false when window lists no such item.
bool PlaceRing(WindowRef window, int command);

// Whether item command is where the keyboard's input goes now: the ring's focused item in
// a window that has the keyboard (what a field shows as its focused look).
bool HasKeyboardFocus(WindowRef window, int command);

// Once the field the ring is on has been made: gives it the toolkit's focus, unless
// another widget took the focus meanwhile.
void FollowRingIntoField(WindowRef window);

// Presses the drawn button command of window as its key would (screen readers' press).
void PressFocusButton(WindowRef window, int command);

}  // namespace winlayer
