// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/StringTable.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/LittleEndian.h"
#include "platform/TextCodec.h"

namespace product {

namespace {

constexpr char16_t kEquals = u'=';

void NoteFailure(StringTableInfo* info, const char* field, int offset) {
  if (info != nullptr) {
    info->failedField = field;
    info->failedAt = offset;
  }
}

bool ReadCount(std::span<const unsigned char> data, int position, int32_t* count) {
  if (position < 0 || static_cast<size_t>(position) + 4 > data.size()) {
    return false;
  }
  const unsigned char* p = data.data() + position;
  *count = static_cast<int32_t>(platform::DecodeU32LE(p));
  return true;
}

// The number of zero units (empty slots) at position, up to limit. A large count over the
// zeros past the end of the container would otherwise be walked one slot at a time.
int64_t ZeroUnitsAt(std::span<const unsigned char> data, size_t position, int64_t limit) {
  static constexpr unsigned char kZeros[4096] = {};
  int64_t units = 0;
  while (units < limit && position + 2 <= data.size()) {
    const size_t room = std::min<size_t>(
        {sizeof kZeros, data.size() - position, static_cast<size_t>(limit - units) * 2});
    const size_t even = room & ~size_t{1};
    if (std::memcmp(data.data() + position, kZeros, even) == 0) {
      units += static_cast<int64_t>(even / 2);
      position += even;
      continue;
    }
    while (data[position] == 0 && data[position + 1] == 0) {  // stops inside this chunk
      ++units;
      position += 2;
    }
    break;
  }
  return units;
}

// One slot: the units up to the zero unit, at most kMaxTableEntry of them kept. Returns
// the position after the terminator, or -1 when data ends first.
int ReadEntry(std::span<const unsigned char> data, int position, std::u16string* entry, bool* cut) {
  entry->clear();
  *cut = false;
  size_t p = static_cast<size_t>(position);
  while (true) {
    if (p + 2 > data.size()) {
      return -1;
    }
    const char16_t unit = static_cast<char16_t>(data[p] | (data[p + 1] << 8));
    p += 2;
    if (unit == 0) {
      return static_cast<int>(p);
    }
    if (entry->size() < kMaxTableEntry) {
      entry->push_back(unit);
    } else {
      *cut = true;
    }
  }
}

// Splits at the first "="; an entry without one is all key, with an empty value.
void AddEntry(std::u16string_view entry, std::map<std::string, std::u16string>* table,
              StringTableInfo* info) {
  const size_t equals = entry.find(kEquals);
  const std::u16string_view key = entry.substr(0, equals);
  const std::u16string_view value =
      equals == std::u16string_view::npos ? std::u16string_view() : entry.substr(equals + 1);
  // A key with no Mac Roman form can never be asked for by a byte-string key, so it is
  // skipped rather than stored under a lossy spelling that could shadow another key.
  std::optional<std::string> bytes = platform::Utf16ToMacRoman(key);
  if (!bytes) {
    if (info != nullptr) {
      info->unconvertibleKeys.emplace_back(key);
    }
    return;
  }
  table->try_emplace(std::move(*bytes), ResolveEscapes(value));  // the first entry wins
}

}  // namespace

std::u16string ResolveEscapes(std::u16string_view value) {
  std::u16string resolved;
  resolved.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t unit = value[i];
    if (unit != u'\\') {
      resolved.push_back(unit);
    } else if (i + 1 == value.size()) {
      break;  // a backslash that ends the value is dropped
    } else if (value[i + 1] == u'n') {
      resolved.push_back(u'\n');
      ++i;
    } else if (value[i + 1] == u't') {
      resolved.push_back(u'\t');
      ++i;
    } else {
      resolved.push_back(u'\\');  // the next unit is read as usual
    }
  }
  return resolved;
}

int ReadStringTableName(std::span<const unsigned char> data, int position, std::string* name,
                        StringTableInfo* info) {
  name->clear();
  if (position < 0 || static_cast<size_t>(position) >= data.size()) {
    NoteFailure(info, "string table name", position);
    return -1;
  }
  const unsigned char* start = data.data() + position;
  const size_t room = data.size() - static_cast<size_t>(position);
  const void* zero = std::memchr(start, 0, room);
  if (zero == nullptr) {
    NoteFailure(info, "string table name", position);
    return -1;
  }
  const size_t length = static_cast<size_t>(static_cast<const unsigned char*>(zero) - start);
  name->assign(reinterpret_cast<const char*>(start), std::min(length, kMaxTableName));
  if (info != nullptr) {
    info->nameCut = length > kMaxTableName;
  }
  return position + static_cast<int>(length) + 1;
}

int ReadStringTableEntries(std::span<const unsigned char> data, int position,
                           std::map<std::string, std::u16string>* table, StringTableInfo* info) {
  int32_t count = 0;
  if (!ReadCount(data, position, &count)) {
    NoteFailure(info, "string table entry count", position);
    return -1;
  }
  if (info != nullptr) {
    info->count = count;
  }
  position += 4;
  std::u16string entry;
  for (int32_t slot = 0; slot < count; ++slot) {
    const int64_t empty = ZeroUnitsAt(data, static_cast<size_t>(position), int64_t{count} - slot);
    if (empty > 0) {
      slot += static_cast<int32_t>(empty - 1);
      position += static_cast<int>(2 * empty);
      if (info != nullptr) {
        info->emptySlots += static_cast<int>(empty);
      }
      continue;
    }
    bool cut = false;
    const int next = ReadEntry(data, position, &entry, &cut);
    if (next < 0) {
      NoteFailure(info, "string table entry", position);
      return -1;
    }
    position = next;
    if (entry.empty()) {
      if (info != nullptr) {
        ++info->emptySlots;
      }
      continue;
    }
    if (cut && info != nullptr) {
      ++info->cutEntries;
    }
    AddEntry(entry, table, info);
  }
  return position;
}

int ReadStringTable(std::span<const unsigned char> data, int position, std::string* name,
                    std::map<std::string, std::u16string>* table, StringTableInfo* info) {
  const int next = ReadStringTableName(data, position, name, info);
  if (next < 0 || name->empty()) {
    return next;
  }
  return ReadStringTableEntries(data, next, table, info);
}

}  // namespace product
