// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Offscreen bitmap surfaces and rectangle copies between them and into paint contexts.
//
// A bitmap surface is a cairo context whose target is an ARGB32 image surface (alpha
// premultiplied, top row first, origin at the top-left pixel). Whoever receives one from
// LoadBitmapFromJP2 or CreateBitmap owns it and gives it back with ReleaseBitmap, or holds
// it in a BitmapHolder.
#pragma once

#include <memory>
#include <span>

#include "draw/DrawTypes.h"
#include "platform/UniqueHandle.h"

// Decodes a JPEG or PNG picture held in memory (JPEG is always tried first, then PNG on
// the same bytes). Returns a new surface of the picture's size, or null when neither
// decoder accepts the bytes. A picture wider or taller than platform::kMaxPictureSide
// (4096) counts as one that does not decode; its size is read before any pixels are
// allocated. So does a JPEG that is not Huffman-coded (platform/PictureDecoder.h). The
// third argument is not used.
CGContextRef LoadBitmapFromJP2(unsigned char* data, int length, CGContextRef ignored);

// A bitmap surface drawing into an image surface decoded elsewhere (ARGB32, as above); null
// for a null surface. Pictures stay in their own pixels (points) whatever the display's
// scale: BitBlt enlarges them as it paints, at the scale of the window painted now.
CGContextRef AdoptBitmapSurface(platform::CairoSurface surface);

// A new fully transparent surface of width x height pixels; null when either is not
// positive or the surface cannot be made.
CGContextRef CreateBitmap(int width, int height);

// A rectangle of a bitmap, in its pixels.
struct BitmapRect {
  int x;
  int y;
  int width;
  int height;
};

// A new bitmap holding only the kept rectangles of picture, packed together, each with a
// rim of its neighbours; BitBlt from it and into it takes the picture's own coordinates and
// draws the picture's pixels at every whole scale (at a fractional one, which the toolkit
// gives no window, the filter's rounding follows where a piece lies: a channel may differ
// by a few steps).
// The first rectangle stays where it was (so copies into it land in place); a copy from or
// into a rectangle not kept draws nothing. Null for a null picture or when the bitmap
// cannot be made.
CGContextRef KeepBitmapRects(CGContextRef picture, std::span<const BitmapRect> kept);

// Frees a surface and its pixels; null is allowed.
void ReleaseBitmap(CGContextRef bitmap);

struct BitmapReleaser {
  void operator()(cairo_t* bitmap) const { ReleaseBitmap(bitmap); }
};
using BitmapHolder = std::unique_ptr<cairo_t, BitmapReleaser>;

// Copies the width x height rectangle at (xSrc, ySrc) of the source surface to (x, y) of
// the target (a surface or a paint context), compositing source-over and clipped to the
// target rectangle. On a target of several device pixels per point (a window on a HiDPI
// monitor) a source pixel becomes a block of device pixels at an integer scale, crisp
// as the artwork was drawn, and is filtered at a fractional one; target pixels the source does not
// cover keep their values. The source's pixels are read in place, never copied; source and target
// may be the same surface when the two rectangles do not overlap. A null target or source, or a
// width or height of 0 or less, draws nothing. rop is not used. Returns 1.
int BitBlt(CGContextRef target, int x, int y, int width, int height, CGContextRef source, int xSrc,
           int ySrc, unsigned long rop);
