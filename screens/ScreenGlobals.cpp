// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's shared globals: null until the screen makes them, null again after.
#include "screens/ScreenGlobals.h"

WindowRef g_hWnd = nullptr;
ControlRef g_EditWnd = nullptr;
CGContextRef g_hBmpDc = nullptr;
CGContextRef g_hGameBmpDc = nullptr;
