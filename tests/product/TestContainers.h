// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Containers for the settings-object tests, made with the tool's encoder and writer, and a
// temporary folder that is removed with the test.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "product/MemBuffer.h"
#include "tests/support/TempDir.h"
#include "tools/vurpack/ContainerWriter.h"
#include "tools/vurpack/Manifest.h"

namespace producttest {

inline constexpr std::array<uint8_t, 8> kMask = {0x5A, 0x17, 0xC3, 0xE8, 0x0F, 0x66, 0xB2, 0x91};
inline const char* const kKeyText = "123456789";  // three key bytes: no cancelling in the mask

struct Picture {
  std::string name = "picture";
  std::optional<int32_t> length;  // default: the size of bytes
  std::vector<uint8_t> bytes;
};

struct Record {
  bool launchAtOnce = true;
  std::u16string productName = u"Product";
  std::u16string linkUrl = u"http://127.0.0.1/link";
  std::u16string subscribeUrl = u"http://127.0.0.1/sub?%%s";
  std::u16string tellAFriendUrl = u"http://127.0.0.1/taf?%%s";
  bool noTellAFriend = false;
  std::string tableName = "Table";
  std::vector<std::u16string> entries = {u"k=v"};
  Picture lower{"lower", std::nullopt, {1, 2, 3}};
  Picture upper{"upper", std::nullopt, {4, 5, 6, 7}};
};

// The record bytes, encoded by the tool's own encoder; a picture length given apart from
// the bytes then replaces the length field the encoder wrote (each lies just before its
// picture's bytes, so they are found from the end).
inline std::vector<uint8_t> EncodeRecord(const Record& r) {
  vurpack::Manifest manifest;
  manifest.launchAtOnce = r.launchAtOnce;
  manifest.productName = r.productName;
  manifest.linkUrl = r.linkUrl;
  manifest.subscribeUrl = r.subscribeUrl;
  manifest.tellAFriendUrl = r.tellAFriendUrl;
  manifest.noTellAFriend = r.noTellAFriend;
  manifest.tableName = r.tableName;
  manifest.entries = r.entries;
  manifest.lower.name = r.lower.name;
  manifest.lower.bytes = r.lower.bytes;
  manifest.upper.name = r.upper.name;
  manifest.upper.bytes = r.upper.bytes;
  std::vector<uint8_t> bytes = vurpack::EncodeRecord(manifest);
  const size_t upperField = bytes.size() - r.upper.bytes.size() - 4;
  const size_t lowerField = upperField - (r.upper.name.size() + 1) - r.lower.bytes.size() - 4;
  for (const auto& [picture, field] : {std::pair{&r.lower, lowerField}, {&r.upper, upperField}}) {
    if (!picture->length) continue;
    const uint32_t length = static_cast<uint32_t>(*picture->length);
    for (int i = 0; i < 4; ++i) bytes[field + i] = static_cast<uint8_t>(length >> (8 * i));
  }
  return bytes;
}

inline std::vector<uint8_t> Scramble(const std::vector<uint8_t>& record) {
  return vurpack::ScrambleContainer(record, BuildContainerKey(kKeyText), kMask);
}

using testsupport::TempDir;

}  // namespace producttest
