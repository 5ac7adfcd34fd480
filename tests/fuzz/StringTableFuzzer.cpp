// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the string-table block reader on raw bytes; the first two bytes choose where in
// the rest the block starts.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "product/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  const std::span<const unsigned char> block(data + 2, size - 2);
  const int position = static_cast<int>((data[0] | (data[1] << 8)) % (block.size() + 1));
  std::string name;
  std::map<std::string, std::u16string> table;
  product::StringTableInfo info;
  const int next = product::ReadStringTable(block, position, &name, &table, &info);
  if (next > static_cast<int>(block.size()) || (next >= 0 && next <= position) ||
      name.size() > product::kMaxTableName) {
    __builtin_trap();
  }
  for (const auto& [key, value] : table) {
    if (key.size() + value.size() > product::kMaxTableEntry) {
      __builtin_trap();  // an entry is cut to 2047 units
    }
  }
  return 0;
}
