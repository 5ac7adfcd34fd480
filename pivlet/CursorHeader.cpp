// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/CursorHeader.h"

#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

namespace pivlet {
namespace {

// Reads cursor files and checks their layout without decoding a picture. ReadCursorFile brings in
// the bytes under a size limit, FindLayoutFault walks the directory and passes each block that is
// not a PNG to FindBitmapFault, and ReadCursorHotSpot takes the hot spot from the first directory
// entry. The layout checks stop at the first fault and return its description, or nothing when the
// sizes add up. The functions share only constants and helpers, so each can be called on its own.
constexpr size_t kHotSpotXOffset = 10;
// Both offsets lie in the first entry, which starts after the 6-byte directory header: 6 + 4 and 6
// + 6.
constexpr size_t kHotSpotYOffset = 12;

constexpr size_t kDirectoryBytes = 6;
constexpr size_t kEntryBytes = 16;
constexpr uint32_t kBitmapHeaderBytes = 40;
constexpr uint32_t kMaxSide = 256;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string Number(uint64_t value) { return std::to_string(value); }

bool StartsWithPng(std::span<const std::byte> block) {
  // Without this check a block shorter than the signature would be read past its end.
  if (block.size() < sizeof kPngSignature) return false;
  for (size_t i = 0; i < sizeof kPngSignature; ++i) {
    if (static_cast<unsigned char>(block[i]) != kPngSignature[i]) return false;
  }
  return true;
}

// What is wrong with one bitmap block (header, palette, pixel rows, mask rows), or nothing.
std::optional<std::string> FindBitmapFault(std::span<const std::byte> block) {
  // A read outside the block gives 0 here, but once the size check below has passed, each fixed
  // field read lies inside the first 40 bytes.
  const auto u32 = [&](size_t at) { return platform::ReadU32LE(block, at).value_or(0); };
  const auto u16 = [&](size_t at) { return platform::ReadU16LE(block, at).value_or(0); };
  if (block.size() < kBitmapHeaderBytes) {
    return "its bitmap header needs " + Number(kBitmapHeaderBytes) + " bytes, the block has " +
           Number(block.size());
  }
  // A header may be longer than 40 bytes; its stated size counts towards the total below, because
  // the palette follows it.
  const uint32_t headerBytes = u32(0);
  if (headerBytes < kBitmapHeaderBytes || headerBytes > block.size()) {
    return "its bitmap header gives its own size as " + Number(headerBytes) + " bytes, not " +
           Number(kBitmapHeaderBytes) + " to the block's " + Number(block.size());
  }
  const auto width = static_cast<int32_t>(u32(4));
  // A 32 x 32 cursor stores 64 here. Read as signed, a negative height is refused below before the
  // casts to unsigned could turn it into a huge one.
  const auto doubleHeight = static_cast<int32_t>(u32(8));  // the pixels' rows, then the mask's
  if (width <= 0 || doubleHeight <= 0 || doubleHeight % 2 != 0 ||
      static_cast<uint32_t>(width) > kMaxSide ||
      static_cast<uint32_t>(doubleHeight) / 2 > kMaxSide) {
    return "its bitmap is " + std::to_string(width) + " wide and " + std::to_string(doubleHeight) +
           " high (pixels and mask), not at most " + Number(kMaxSide) + " x " +
           Number(2 * kMaxSide) + " and even";
  }
  const uint16_t bits = u16(14);
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return "its bitmap has " + Number(bits) + " bits a pixel, which the format does not have";
  }
  if (u32(16) != 0) {
    return "its bitmap is compressed (" + Number(u32(16)) + "), which a cursor never is";
  }
  const uint64_t colours = u32(32);
  // The limit is two to the power of the depth, so 4 bits allow 16 colours; deeper pixels hold
  // their colour directly and need no palette.
  const uint64_t paletteMax = bits <= 8 ? (uint64_t{1} << bits) : 0;
  // Past 8 bits a palette is only a hint; it must still fit the block, as checked below.
  if (bits <= 8 && colours > paletteMax) {
    return "its palette count is " + Number(colours) + ", more than the " + Number(paletteMax) +
           " colours of " + Number(bits) + " bits a pixel";
  }
  // A palette entry takes four bytes. A count of 0 means the full palette up to 8 bits, and no
  // palette above that.
  const uint64_t paletteBytes = 4 * (colours != 0 ? colours : paletteMax);
  const uint64_t height = static_cast<uint64_t>(doubleHeight) / 2;
  // Rows are padded to whole 32-bit words: 32 pixels at 4 bits are 128 bits, so 16 bytes, and the
  // mask row below takes 4.
  const uint64_t pixelRow = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  const uint64_t maskRow = (static_cast<uint64_t>(width) + 31) / 32 * 4;
  // For 32 x 32 at 4 bits with a 40-byte header and full palette this is 40 + 64 + (16 + 4) * 32 =
  // 744. The 64-bit sum cannot wrap, given the side limit and the 32-bit fields.
  const uint64_t needed = headerBytes + paletteBytes + (pixelRow + maskRow) * height;
  if (needed > block.size()) {
    return "its bitmap of " + std::to_string(width) + " x " + Number(height) + " at " +
           Number(bits) + " bits needs " + Number(needed) + " bytes, the block has " +
           Number(block.size());
  }
  return std::nullopt;
}

constexpr const char* kNoFileNamed = "no cursor file named";

void Say(std::string* problem, std::string text) {
  // Callers that want no explanation pass null.
  if (problem != nullptr) {
    *problem = std::move(text);
  }
}

}  // namespace

std::optional<std::string> FindLayoutFault(std::span<const std::byte> file) {
  // The count is the last field of the directory header, so reading it also proves that all 6
  // bytes are there.
  const std::optional<uint16_t> count = platform::ReadU16LE(file, 4);
  if (!count) {
    return "is cut short: " + Number(file.size()) + " bytes, its directory needs " +
           Number(kDirectoryBytes);
  }
  if (*count == 0) return "holds no image (its directory counts 0)";
  // Two images, for example, end the directory at 6 + 2 * 16 = 38, the earliest offset at which a
  // block may start.
  const uint64_t directoryEnd = kDirectoryBytes + uint64_t{kEntryBytes} * *count;
  if (directoryEnd > file.size()) {
    return "is cut short: its directory of " + Number(*count) + " entries needs " +
           Number(directoryEnd) + " bytes, the file has " + Number(file.size());
  }
  for (uint16_t i = 0; i < *count; ++i) {
    const size_t entry = kDirectoryBytes + kEntryBytes * i;
    // The dereferences here and below hold because the whole directory was found to fit the file.
    const uint64_t length = *platform::ReadU32LE(file, entry + 8);
    const uint64_t offset = *platform::ReadU32LE(file, entry + 12);
    const std::string which = "image " + Number(i + 1u) + " of " + Number(*count);
    if (length == 0 || offset < directoryEnd) {
      return which + " is " + Number(length) + " bytes at offset " + Number(offset) +
             ", not a block after the directory";
    }
    // Both values come from 32-bit fields, so their 64-bit sum cannot wrap. The check must precede
    // subspan, which is undefined for a range outside the file.
    if (offset + length > file.size()) {
      return "is cut short: " + which + " is " + Number(length) + " bytes at offset " +
             Number(offset) + ", the file has " + Number(file.size());
    }
    const std::span<const std::byte> block = file.subspan(offset, length);
    if (StartsWithPng(block)) continue;  // its decoder knows its own sizes
    if (std::optional<std::string> fault = FindBitmapFault(block)) return which + ": " + *fault;
  }
  return std::nullopt;
}

// The first 14 bytes of a file are enough. The values are returned as stored, not compared with
// the picture's size.
std::optional<HotSpot> ReadCursorHotSpot(std::span<const std::byte> header) {
  const std::optional<uint16_t> x = platform::ReadU16LE(header, kHotSpotXOffset);
  const std::optional<uint16_t> y = platform::ReadU16LE(header, kHotSpotYOffset);
  if (!x || !y) {
    return std::nullopt;
  }
  return HotSpot{*x, *y};
}

// On failure problem, if given, receives the reason; on success it is left untouched. The layout
// is not checked here: that is FindLayoutFault's work.
std::optional<std::vector<std::byte>> ReadCursorFile(const char* path, std::string* problem) {
  if (path == nullptr || *path == '\0') {
    Say(problem, kNoFileNamed);
    return std::nullopt;
  }
  platform::RegularFileError error = platform::RegularFileError::kNone;
  auto bytes = platform::ReadRegularFile(path, kMaxCursorFileBytes, &error);
  if (!bytes) {
    Say(problem, error == platform::RegularFileError::kTooLarge
                     ? "is larger than a cursor file can sensibly be (4 MiB)"
                     : platform::Describe(error));
  }
  return bytes;
}

}  // namespace pivlet
