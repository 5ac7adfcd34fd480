// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The tell-a-friend dialog: the player recommends the game to a friend, and the launcher
// sends one request built from the product's tell-a-friend template.
#pragma once

#include <string>

#include "winlayer/WinTypes.h"

// Hover flags of the dialog's three drawn buttons, false at start. Only pointer moves over
// the dialog change them; opening, pressing and closing leave them as they are.
extern bool g_bTaFDlgBtnHI;    // send
extern bool g_bTaFDlgInfoHI;   // details
extern bool g_bTaFDlgCloseHI;  // close

// Runs the dialog "TellAFriend" of the interface file on parent under proc and returns
// DialogBox's result. The first argument is not used.
int DisplayTellAFriendDialog(void* reserved, WindowRef parent, WndProc proc);

// The dialog procedure: paints the dialog, sets its title, tracks the hover flags and acts
// on presses (send, details, close). Returns 0 for every message.
int TellAFriendProc(WindowRef window, unsigned long message, unsigned long wParam, long lParam);

// The dialog's title: the string "tellafabg" with the product's name put in.
std::u16string TellAFriendTitle();
