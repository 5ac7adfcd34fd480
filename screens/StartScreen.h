// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's window procedure, its actions and its hover flags.
#pragma once

#include <string>

#include "winlayer/WinTypes.h"

// One flag per drawn button: whether the last pointer move found the pointer in its zone.
// False when the process starts; only pointer moves change them.
extern bool g_ButtonHi;         // Play
extern bool g_ButtonHiBrowser;  // link button
extern bool g_ButtonHiTaF;      // panel button (subscribe or tell a friend)
extern bool g_ButtonHiJoined;   // already-subscribed text

// Paint, pointer moves, presses, key presses of its drawn buttons (WM_COMMAND with a
// screen::FocusCommand) and the close box of the start screen. Works on g_hWnd,
// not on window. -9874 for WM_DESTROY, 0 for everything else.
int VurWndProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam);

// Ends the screen: quits its event loop, destroys the edit box and the window, releases
// both skin pictures. Always true.
bool DestroyVurWindow();

// Play: marks the game to be run, then ends the screen.
bool HandlePlay();

// The text of the box shown in place of the tell-a-friend dialog when the product has none.
std::u16string NotAvailableText();

// Opens url with the default handler of its scheme; an absent url or one that is not an
// absolute URI opens nothing.
void LaunchURL(const std::u16string* url);
