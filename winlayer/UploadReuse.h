// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The memory through which pictures drawn into a paint context reach the display, taken
// back before the next picture is drawn.
#pragma once

#include "winlayer/WinTypes.h"

namespace winlayer {

// On X11 a picture drawn into target goes to the display through a block of shared memory
// that cairo takes back only once it knows the display has read it. This waits for the
// display to catch up (one round trip), so the next picture drawn reuses that block rather
// than touching new pages of shared memory. Nothing for other targets.
void ReuseUploadMemory(CGContextRef target);

}  // namespace winlayer
