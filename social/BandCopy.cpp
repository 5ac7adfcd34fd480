// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "social/BandCopy.h"

#include "social/ScreenGlobals.h"
#include "winlayer/Bitmap.h"

namespace screen {

void CopyWithin(CGContextRef sheet, const Copy& c) {
  BitBlt(sheet, c.x, c.y, c.width, c.height, sheet, c.xSource, c.ySource, 0);
}

void CopyInBand(const Copy& c) { CopyWithin(g_hBmpDc, c); }

}  // namespace screen
