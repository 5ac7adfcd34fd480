// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/ScreenContext.h"

#include "product/Vur.h"
#include "screens/ScreenGlobals.h"

namespace screen {

ScreenContext CurrentScreen() { return {g_pVur, g_hWnd, &g_EditWnd, g_hBmpDc}; }

}  // namespace screen
