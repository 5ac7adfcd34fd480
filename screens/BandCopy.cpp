// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/BandCopy.h"

#include "draw/Bitmap.h"
#include "screens/ScreenGlobals.h"

namespace screen {

void CopyWithin(CGContextRef sheet, const Copy& c) {
  BitBlt(sheet, c.x, c.y, c.width, c.height, sheet, c.xSource, c.ySource, 0);
}

void CopyInBand(const Copy& c) { CopyWithin(g_hBmpDc, c); }

}  // namespace screen
