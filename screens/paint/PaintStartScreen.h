// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The start screen's drawing, which needs no display: the window paints it into its frame,
// vurpack's preview into image surfaces.
#pragma once

#include "screens/paint/ScreenState.h"

namespace screen {

// Draws the whole screen of state into target: the upper picture, the band, the
// highlights of the buttons hovered, the sign-up box's stand-in, then the texts (the
// already-subscribed text while not subscribed, and the product's name). Leaves the text
// style centring, in the name's size. A null target draws nothing.
void PaintStartScreen(CGContextRef target, const ScreenState& state);

}  // namespace screen
