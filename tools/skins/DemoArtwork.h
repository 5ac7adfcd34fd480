// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The demo product's skin pictures as a player sees them: drawn artwork, every piece in the
// rectangle the screen's and the dialog's layouts cut it from (tools/skins/SkinSheet.h),
// with no rulers, coordinates or labels. The labelled sheet stays vurpack init's template.
#pragma once

#include <cairo.h>

namespace skins {

// The lower sheet, kLowerWidth x kLowerHeight: the band, the pictures copied into it and
// over it, the badge, and the tell-a-friend buttons' pieces in both looks.
void DrawDemoLower(cairo_t* cr);
// The upper picture, kUpperWidth x kUpperHeight: the game's title artwork.
void DrawDemoUpper(cairo_t* cr);

}  // namespace skins
