// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// One pixel of an ARGB32 image surface from straight (unpremultiplied) 8-bit colour: every
// decoder that fills a surface by hand packs its pixels here, so they all round alike.
#pragma once

#include <cstdint>

namespace platform {

// component * alpha / 255, rounded to nearest without a division.
constexpr uint8_t Premultiply(uint8_t component, uint8_t alpha) {
  const unsigned t = unsigned{component} * alpha + 0x80;
  return static_cast<uint8_t>(((t >> 8) + t) >> 8);
}

// The native-endian word a surface stores: alpha on top, each colour premultiplied by it.
constexpr uint32_t PremultipliedArgb(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  return (uint32_t{alpha} << 24) | (uint32_t{Premultiply(red, alpha)} << 16) |
         (uint32_t{Premultiply(green, alpha)} << 8) | Premultiply(blue, alpha);
}

}  // namespace platform
