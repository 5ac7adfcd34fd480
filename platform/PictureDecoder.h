// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Decoding outside pictures (JPEG, then PNG) with a bound on their size. The size a
// picture declares is read first, before any pixels are allocated, so a small file that
// claims a huge picture costs nothing: it counts as a picture that does not decode.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <span>

#include "platform/UniqueHandle.h"

namespace platform {

// Neither side of a picture we decode may exceed this: the screens use 700 x 450 of it,
// and 4096 x 4096 is already 64 MiB of pixels.
inline constexpr int kMaxPictureSide = 4096;

// Whether a picture of width x height is within maxSide on both sides (and not empty).
constexpr bool PictureFits(int width, int height, int maxSide = kMaxPictureSide) {
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

struct DecodedPicture {
  CairoSurface surface;          // ARGB32, alpha premultiplied, top row first; null when
                                 // no decoder gave a plain 8-bit picture within the bound
  const char* format = nullptr;  // the loader that gave it, or that read a size beyond
                                 // the bound: "jpeg" or "png"
  bool tooLarge = false;         // a loader read a size beyond the bound and stopped there
  int declaredWidth = 0;         // that size (the last one a loader read)
  int declaredHeight = 0;
};

// Decodes bytes with the JPEG loader, then, if it gives no picture, as PNG (chosen by type,
// never by what the bytes seem to be; PNG bytes go straight into the surface). A loader that reads
// a size beyond maxSide stops before decoding and gives no picture. Only a Huffman-coded JPEG
// (baseline, extended or progressive) is given to the JPEG loader: arithmetic-coded, lossless and
// hierarchical ones count as not decoding, since the decoder can spin without end on a damaged one.
DecodedPicture DecodePicture(std::span<const uint8_t> bytes, int maxSide = kMaxPictureSide);

// The decoded picture's surface alone, within the launcher's bound. Touches no shared
// state, so it may run on a worker thread while the toolkit starts, once
// PrepareDecoderTypes has run.
CairoSurface DecodePictureSurface(std::span<const uint8_t> bytes);

// Registers the picture types the JPEG loader makes, on the calling thread; to be called on
// the main thread before a worker decodes while the toolkit starts. GObject registers a
// type on first use while holding the lock the toolkit's start holds as it asks for the
// same types: the two threads each waited for the other there, for ever.
void PrepareDecoderTypes();

}  // namespace platform
