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

#include "platform/UniqueHandle.h"
#include "winlayer/WinTypes.h"

// Decodes a JPEG or PNG picture held in memory (JPEG is always tried first, then PNG on
// the same bytes). Returns a new surface of the picture's size, or null when neither
// decoder accepts the bytes. A picture wider or taller than platform::kMaxPictureSide
// (4096) counts as one that does not decode; its size is read before any pixels are
// allocated. So does a JPEG that is not Huffman-coded (platform/PictureDecoder.h). The
// third argument is not used.
CGContextRef LoadBitmapFromJP2(unsigned char* data, int length, CGContextRef ignored);

// A bitmap surface drawing into an image surface decoded elsewhere (ARGB32, as above); null
// for a null surface. On a display of several device pixels per point (GDK_SCALE=2) the
// picture is enlarged once, smoothly, into a surface of that device scale, still
// addressed in the picture's own pixels (points). LoadBitmapFromJP2 does the same.
CGContextRef AdoptBitmapSurface(platform::CairoSurface surface);

// A new fully transparent surface of width x height pixels; null when either is not
// positive or the surface cannot be made.
CGContextRef CreateBitmap(int width, int height);

// Frees a surface and its pixels; null is allowed.
void ReleaseBitmap(CGContextRef bitmap);

struct BitmapReleaser {
  void operator()(cairo_t* bitmap) const { ReleaseBitmap(bitmap); }
};
using BitmapHolder = std::unique_ptr<cairo_t, BitmapReleaser>;

// Copies the width x height rectangle at (xSrc, ySrc) of the source surface to (x, y) of
// the target (a surface or a paint context), compositing source-over and clipped to the
// target rectangle; target pixels the source does not cover keep their values. The
// source's pixels are read in place, never copied; source and target may be the same
// surface when the two rectangles do not overlap. A null target or source, or a width or
// height of 0 or less, draws nothing. rop is not used. Returns 1.
int BitBlt(CGContextRef target, int x, int y, int width, int height, CGContextRef source, int xSrc,
           int ySrc, unsigned long rop);
