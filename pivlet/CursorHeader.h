// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the plug-in reads from a cursor file itself: the hot spot of the first image, from the
// first directory entry of the icon/cursor header, and whether the file's layout is whole.
// Decoding the picture is left to the image loader.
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

// Whether every byte the file's headers promise is there and every size and count fits the
// file: the directory with its entries, and for each entry its image block inside the file
// and after the directory; a bitmap block's header, its palette (at most 2^bits colours),
// its pixel rows and its mask rows inside the block, with a positive width and height of
// at most 256 (the height counting pixels and mask) and a bit count the format has; a PNG
// block is left to its decoder. Nothing when it is whole; else a phrase to follow the file's
// name. The image loader makes a cursor of what it finds and leaves the rest transparent,
// so a file cut short would otherwise make the pointer vanish.
std::optional<std::string> FindLayoutFault(std::span<const std::byte> file);

// The whole regular file at path, at most kMaxCursorFileBytes; nothing when it cannot be
// opened or read, is larger, or is no regular file (a FIFO would hang us), or when no path
// is named (null or empty). *problem (when given) then says why, as a phrase to follow the
// file's name ("no cursor file named" when there is no name).
std::optional<std::vector<std::byte>> ReadCursorFile(const char* path,
                                                     std::string* problem = nullptr);

}  // namespace pivlet
