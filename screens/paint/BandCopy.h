// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A piece of the lower skin picture copied within it or onto the screen, and the copy that
// both the start screen and the subscription make: the "subscribed" badge onto the panel.
#pragma once

#include "draw/DrawTypes.h"

namespace screen {

struct Copy {
  int xSource;
  int ySource;
  int x;  // target: in the band or on the screen, as the use says
  int y;
  int width;
  int height;
};

// The badge lies below the band in the same picture; the band is what the screen shows.
inline constexpr Copy kBadge = {0, 153, 460, 6, 221, 85};

// Copies c within the bitmap sheet (from its source to its target there).
void CopyWithin(CGContextRef sheet, const Copy& c);

}  // namespace screen
