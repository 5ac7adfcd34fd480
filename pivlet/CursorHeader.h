// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The one thing the plug-in reads from a cursor file itself: the hot spot of the first image,
// from the first directory entry of the icon/cursor header. Everything else about the file is
// left to the image loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pivlet {

struct HotSpot {
  uint16_t x = 0;
  uint16_t y = 0;
};

// How many leading bytes of a cursor file are kept for the header.
inline constexpr size_t kCursorHeaderBytes = 40;

// The largest cursor file read at all. One 256 x 256 picture at 32 bits, the format's
// largest, takes 270 KB; this leaves room for a dozen, and nothing near a huge one.
inline constexpr size_t kMaxCursorFileBytes = 4 * 1024 * 1024;

// The hot spot from bytes 10-11 (x) and 12-13 (y), unsigned 16-bit little-endian; nothing
// when the bytes are too few to hold it. Type and image count are deliberately not checked:
// an icon file is loaded too, its planes and bit count then standing in for the hot spot.
std::optional<HotSpot> ReadCursorHotSpot(std::span<const std::byte> header);

// The whole regular file at path, at most kMaxCursorFileBytes; nothing when it cannot be
// opened or read, is larger, or is no regular file (a FIFO would hang us). *problem (when
// given) then says why, as a phrase to follow the file's name.
std::optional<std::vector<std::byte>> ReadCursorFile(const char* path,
                                                     std::string* problem = nullptr);

}  // namespace pivlet
