// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Writes product containers: the record's field encodings, and the scrambling that the
// launcher's reader undoes (complement, mask pass, key pass, with the checksum at byte 8).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vurpack {

// Appends record fields in the container's encodings.
class RecordWriter {
 public:
  void Flag(bool value);
  void Utf16(std::u16string_view text);      // units, then a zero unit
  void Narrow(std::string_view text);        // bytes, then a zero byte
  void Int32(int32_t value);                 // raw, little-endian
  void Raw(std::span<const uint8_t> bytes);  // as they are
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// The 19 header bytes (mask, checksum, reserved) followed by the record, scrambled with the
// key bytes (not the key text). An empty key gives the clear block.
std::vector<uint8_t> ScrambleContainer(std::span<const uint8_t> record, std::string_view key,
                                       const std::array<uint8_t, 8>& mask);

}  // namespace vurpack
