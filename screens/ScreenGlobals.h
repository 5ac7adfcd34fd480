// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's shared globals, which the subscription and the tell-a-friend dialog
// also use: the main window, the sign-up edit box and the lower skin picture. They are
// declared here, below the screen, so that neither folder includes the other; the screen
// sets them, the social code only uses them.
#pragma once

#include "winlayer/WinTypes.h"

extern WindowRef g_hWnd;           // null before the screen is made and after it closes
extern ControlRef g_EditWnd;       // the sign-up edit box, or null
extern CGContextRef g_hBmpDc;      // lower skin picture (band and button pieces), or null
extern CGContextRef g_hGameBmpDc;  // upper skin picture, or null
