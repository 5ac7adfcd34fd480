// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The settings record of the product container, read field by field from a loaded
// MemBuffer. The settings object reads it with these functions; the publisher's tool and
// the fuzz targets read the whole record with ReadProductRecord, which reports a damaged
// record instead of ending the process.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "product/StringTable.h"

class MemBuffer;

namespace product {

// Where a read stopped: the field, its offset, and why.
struct RecordFailure {
  std::string field;
  int offset = -1;
  std::string reason;
};

// Items 1 to 6 of the record.
struct SettingsItems {
  bool launchAtOnce = false;
  std::unique_ptr<std::u16string> productName;
  std::unique_ptr<std::u16string> linkUrl;
  std::unique_ptr<std::u16string> subscribeUrl;
  std::unique_ptr<std::u16string> tellAFriendUrl;
  bool noTellAFriend = false;
};

// One picture block as read: the picture's bytes are [offset, offset + length) of the
// unscrambled block; an absent picture has offset 0 and length 0.
struct PictureBlock {
  std::string name;
  int position = 0;       // of the block's name
  int32_t rawLength = 0;  // the length as stored
  int32_t offset = 0;
  int32_t length = 0;
  bool absent = false;  // its length, or the one of the block before it, was unusable
};

// Reads items 1 to 6 at the buffer's read position.
bool ReadSettingsItems(MemBuffer& buffer, SettingsItems* items, RecordFailure* failure);

// Reads items 8 and 9. A length that is negative or reaches past the end of the data makes
// that picture and the one after it absent (the next block cannot be found); nothing
// outside the buffer is read.
bool ReadPictureBlocks(MemBuffer& buffer, PictureBlock* lower, PictureBlock* upper,
                       RecordFailure* failure);

// The whole record as the settings object reads it.
struct ProductRecord {
  SettingsItems settings;
  int tablePosition = 0;
  std::string tableName;
  std::map<std::string, std::u16string> table;
  StringTableInfo tableInfo;
  PictureBlock lower;
  PictureBlock upper;
  int end = 0;  // read position after the record
};

bool ReadProductRecord(MemBuffer& buffer, ProductRecord* record, RecordFailure* failure);

}  // namespace product
