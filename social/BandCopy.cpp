// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "social/BandCopy.h"

#include "social/ScreenGlobals.h"
#include "winlayer/Bitmap.h"

namespace screen {

void CopyInBand(const Copy& c) {
  BitBlt(g_hBmpDc, c.x, c.y, c.width, c.height, g_hBmpDc, c.xSource, c.ySource, 0);
}

}  // namespace screen
