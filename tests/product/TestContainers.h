// Containers for the settings-object tests, made with the container writer, and a
// temporary folder that is removed with the test.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "product/MemBuffer.h"
#include "tests/support/TempDir.h"
#include "tools/vurpack/ContainerWriter.h"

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

// Bytes of the record up to the string table, the table, and the pictures.
inline std::vector<uint8_t> EncodeRecord(const Record& r) {
  vurpack::RecordWriter w;
  w.Flag(r.launchAtOnce);
  w.Utf16(r.productName);
  w.Utf16(r.linkUrl);
  w.Utf16(r.subscribeUrl);
  w.Utf16(r.tellAFriendUrl);
  w.Flag(r.noTellAFriend);
  w.Narrow(r.tableName);
  if (!r.tableName.empty()) {
    w.Int32(static_cast<int32_t>(r.entries.size()));
    for (const auto& entry : r.entries) {
      w.Utf16(entry);
    }
  }
  for (const Picture* p : {&r.lower, &r.upper}) {
    w.Narrow(p->name);
    w.Int32(p->length.value_or(static_cast<int32_t>(p->bytes.size())));
    w.Raw(p->bytes);
  }
  return w.Bytes();
}

inline std::vector<uint8_t> Scramble(const std::vector<uint8_t>& record) {
  return vurpack::ScrambleContainer(record, BuildContainerKey(kKeyText), kMask);
}

using testsupport::TempDir;

}  // namespace producttest
