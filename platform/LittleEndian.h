// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Little-endian integers read out of outside data: every read is checked against the span,
// so a short buffer gives nothing instead of a read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

template <typename Byte>
std::optional<uint16_t> ReadU16LE(std::span<const Byte> bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 2) return std::nullopt;
  return static_cast<uint16_t>(static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset])) |
                               static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset + 1]))
                                   << 8);
}

template <typename Byte>
std::optional<uint32_t> ReadU32LE(std::span<const Byte> bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  }
  return value;
}

// The same value with no check, for a caller that has just checked the length itself.
inline uint32_t DecodeU32LE(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace platform
