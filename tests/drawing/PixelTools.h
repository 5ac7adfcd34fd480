// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Helpers for the drawing tests: reading pixels of bitmap surfaces, filling them, and
// making picture files in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "draw/Bitmap.h"

namespace drawtest {

// One pixel as stored: premultiplied, 0xAARRGGBB.
uint32_t PixelAt(CGContextRef bitmap, int x, int y);
int WidthOf(CGContextRef bitmap);
int HeightOf(CGContextRef bitmap);

// Sets every pixel of bitmap to colour(x, y), written directly into its memory.
void FillWith(CGContextRef bitmap, const std::function<uint32_t(int x, int y)>& colour);

// A snapshot of all pixels, row by row.
std::vector<uint32_t> Pixels(CGContextRef bitmap);

// PNG or JPEG (quality 100) bytes of a picture whose pixels colour(x, y) gives as
// unpremultiplied 0xAARRGGBB (JPEG drops alpha).
std::vector<unsigned char> EncodePng(int width, int height,
                                     const std::function<uint32_t(int x, int y)>& colour);
std::vector<unsigned char> EncodeJpeg(int width, int height,
                                      const std::function<uint32_t(int x, int y)>& colour);

// Bounds of the pixels whose alpha is not 0: left, top, right, bottom (inclusive).
struct Box {
  int left, top, right, bottom;
};
std::optional<Box> InkBounds(CGContextRef bitmap);

inline uint8_t Alpha(uint32_t p) { return p >> 24; }
inline uint8_t Red(uint32_t p) { return (p >> 16) & 0xFF; }
inline uint8_t Green(uint32_t p) { return (p >> 8) & 0xFF; }
inline uint8_t Blue(uint32_t p) { return p & 0xFF; }

}  // namespace drawtest
