// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The two skin pictures decoded from a loaded container, without a display: the upper one
// as it is, and of the lower one only what the screen and the dialog draw - the band with
// its fixed pictures copied in, and the pieces the buttons are drawn from.
#pragma once

#include <cstdint>

#include "draw/DrawTypes.h"
#include "platform/UniqueHandle.h"

class MemBuffer;

namespace screen {

// Where each picture lies in the container: offset and length, as the settings object noted.
struct PictureRanges {
  int32_t lowerOffset = 0;
  int32_t lowerLength = 0;
  int32_t upperOffset = 0;
  int32_t upperLength = 0;
};

// The picture at offset and length of buffer, decoded; null when the range lies outside
// the buffer or the bytes do not decode.
platform::CairoSurface DecodeSkinRange(const MemBuffer& buffer, int32_t offset, int32_t length);

// The lower picture made the band's sheet: the left banner, the link button and the panel
// copied into the band, then only the band and the pieces drawn from it later kept. Null
// for a null picture.
CGContextRef BandSheet(platform::CairoSurface lower);

// Both at once: the two bitmaps, null where a picture is absent or does not decode; the
// caller owns them.
void DecodeSkinPictures(const MemBuffer& buffer, const PictureRanges& ranges, CGContextRef* upper,
                        CGContextRef* band);

// Finishes the band in band: the subscribed badge over the panel when subscribed.
void ComposeBand(CGContextRef band, bool subscribed);

}  // namespace screen
