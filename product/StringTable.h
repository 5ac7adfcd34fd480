// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The string-table block of the product container: a block name, an entry count and that
// many slots of "key=value" UTF-16 texts. The settings object's LoadStringMap reads it with
// these functions; the publisher's tool and the fuzz targets read it the same way without
// a settings object.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace product {

constexpr size_t kMaxTableName = 4095;   // bytes before the name's terminator
constexpr size_t kMaxTableEntry = 2047;  // code units before an entry's terminator

// What a read saw besides the entries, for tools that report on a container.
struct StringTableInfo {
  int32_t count = 0;  // the entry count as stored (0 when the name is empty)
  int emptySlots = 0;
  int cutEntries = 0;                             // entries longer than the limit, kept cut to it
  bool nameCut = false;                           // the name was longer than the limit
  std::vector<std::u16string> unconvertibleKeys;  // keys with no Mac Roman form: skipped
  std::string failedField;  // the field that ran past the end of data, when one did
  int failedAt = -1;        // and its offset
};

// Reads the block name at position; *name gets it (cut to the limit). Returns the
// position after its terminator, or -1 when there is no terminator inside data.
int ReadStringTableName(std::span<const unsigned char> data, int position, std::string* name,
                        StringTableInfo* info);

// Reads the entry count and the entries that follow a non-empty name; the first entry for
// a key wins. Returns the position after the last slot, or -1 when a field runs past the
// end of data.
int ReadStringTableEntries(std::span<const unsigned char> data, int position,
                           std::map<std::string, std::u16string>* table, StringTableInfo* info);

// The whole block: name, then (for a non-empty name) count and entries.
int ReadStringTable(std::span<const unsigned char> data, int position, std::string* name,
                    std::map<std::string, std::u16string>* table, StringTableInfo* info);

// The value part of an entry with its escapes resolved: \n, \t; any other backslash stays,
// a backslash that ends the value is dropped.
std::u16string ResolveEscapes(std::u16string_view value);

}  // namespace product
