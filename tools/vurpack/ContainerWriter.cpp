// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/ContainerWriter.h"

#include <algorithm>

namespace vurpack {

void RecordWriter::Flag(bool value) { m_bytes.push_back(value ? 1 : 0); }

void RecordWriter::Utf16(std::u16string_view text) {
  for (char16_t unit : text) {
    m_bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  m_bytes.push_back(0);
  m_bytes.push_back(0);
}

void RecordWriter::Narrow(std::string_view text) {
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  m_bytes.push_back(0);
}

void RecordWriter::Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    m_bytes.push_back(static_cast<uint8_t>(bits >> shift));
  }
}

void RecordWriter::Raw(std::span<const uint8_t> bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> ScrambleContainer(std::span<const uint8_t> record, std::string_view key,
                                       const std::array<uint8_t, 8>& mask) {
  std::vector<uint8_t> block(19 + record.size(), 0);
  std::copy(mask.begin(), mask.end(), block.begin());
  std::copy(record.begin(), record.end(), block.begin() + 19);

  uint32_t sum = 0;
  for (size_t i = 16; i < block.size(); ++i) {
    sum += block[i];
  }
  for (int b = 0; b < 4; ++b) {
    block[8 + b] = static_cast<uint8_t>(sum >> (8 * b));
  }
  for (size_t i = 16; i < block.size(); ++i) {
    block[i] = static_cast<uint8_t>(~block[i]);
  }
  for (size_t i = 8; i < block.size(); ++i) {
    block[i] ^= mask[i % 8];
  }
  if (!key.empty()) {
    for (size_t i = 0; i < block.size(); ++i) {
      block[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    }
  }
  return block;
}

}  // namespace vurpack
