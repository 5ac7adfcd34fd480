// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "screens/paint/BandCopy.h"

#include "draw/Bitmap.h"

namespace screen {

void CopyWithin(CGContextRef sheet, const Copy& c) {
  BitBlt(sheet, c.x, c.y, c.width, c.height, sheet, c.xSource, c.ySource, 0);
}

}  // namespace screen
