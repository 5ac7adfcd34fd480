// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// PNG bytes decoded straight into an ARGB32 image surface, without an intermediate picture
// object: the start screen's skins go from the container to their surfaces in one pass.
// The pixels are those the toolkit's own PNG loader gives (palette, grey and 16-bit
// pictures widened or narrowed to 8-bit RGB, transparency as alpha, no gamma applied),
// with alpha premultiplied.
#pragma once

#include <cstdint>
#include <span>

#include "platform/UniqueHandle.h"

namespace platform {

struct PngSize {
  int width = 0;
  int height = 0;
};

// The surface, or null when the bytes are no complete PNG or declare a picture wider or
// taller than maxSide; *declared (when given) gets the size the header declared, read
// before any pixels are allocated.
CairoSurface DecodePngSurface(std::span<const uint8_t> bytes, int maxSide,
                              PngSize* declared = nullptr);

}  // namespace platform
