// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/ProductRecord.h"

#include <cstring>
#include <span>

#include "product/MemBuffer.h"

namespace product {

namespace {

// A null failure means that the caller wants no details; the readers still return false.
void Fail(RecordFailure* failure, const char* field, int offset, std::string reason) {
  if (failure != nullptr) {
    failure->field = field;
    failure->offset = offset;
    failure->reason = std::move(reason);
  }
}

// Why a narrow-text reader refused the field at offset.
std::string NarrowFailureReason(const MemBuffer& buffer, int offset) {
  // Goes through the checks of ReadNarrow again in the same order. This works because a refused
  // read leaves the position where it was. An unloaded buffer gives an empty span, so any offset
  // counts as past its end.
  const std::span<const unsigned char> bytes = buffer.Bytes();
  if (offset < 0 || static_cast<size_t>(offset) >= bytes.size()) {
    return "starts past the end of the buffer";
  }
  const void* zero =
      std::memchr(bytes.data() + offset, 0, bytes.size() - static_cast<size_t>(offset));
  if (zero == nullptr) {
    return "runs past the end of the buffer";
  }
  // A terminator was found, so length is the cause left: the scratch buffer holds 256 bytes with
  // the terminator, so 255 bytes fit and 256 are refused.
  const auto length = static_cast<const unsigned char*>(zero) - (bytes.data() + offset);
  return "is " + std::to_string(length) + " bytes, over the 255-byte limit";
}

bool Utf16Item(MemBuffer& buffer, const char* field, std::unique_ptr<std::u16string>* out,
               RecordFailure* failure) {
  // Taken before the read, since a successful one moves the position past the text and its
  // two-byte terminator.
  const int offset = buffer.m_position;
  if (!buffer.ReadString(out)) {
    Fail(failure, field, offset, "runs past the end of the buffer");
    return false;
  }
  return true;
}

bool FlagItem(MemBuffer& buffer, const char* field, bool* out, RecordFailure* failure) {
  const int offset = buffer.m_position;
  if (!buffer.ReadBool(out)) {
    Fail(failure, field, offset, "runs past the end of the buffer");
    return false;
  }
  return true;
}

// Name and length of one block; *usable is false when the length cannot be trusted.
bool ReadPicture(MemBuffer& buffer, const char* nameField, const char* lengthField,
                 PictureBlock* picture, bool* usable, RecordFailure* failure) {
  // Set before anything can fail, so the block's start is known even when its name is refused.
  picture->position = buffer.m_position;
  char* name = nullptr;
  if (!buffer.ReadString(&name)) {
    Fail(failure, nameField, picture->position, NarrowFailureReason(buffer, picture->position));
    return false;
  }
  // ReadString gives null for an empty name, which must not be assigned to a string. Otherwise it
  // gives a new[] copy, owned here and freed on the next line.
  picture->name = name != nullptr ? name : "";
  delete[] name;
  const int lengthAt = buffer.m_position;
  if (!buffer.ReadInt32(&picture->rawLength)) {
    Fail(failure, lengthField, lengthAt, "runs past the end of the buffer");
    return false;
  }
  // Summed in 64 bits because a damaged length could overflow an int: position 100 plus 2147483647
  // does. The end is held to the loaded length, not the capacity, as the bytes beyond the file are
  // only zeros. A zero length is usable wherever it stands.
  const int64_t end = int64_t{buffer.m_position} + picture->rawLength;
  *usable = picture->rawLength >= 0 && (picture->rawLength == 0 || end <= buffer.m_length);
  // For an unusable length the position stays just after the four length bytes and the call still
  // returns true; the caller decides what is absent.
  if (*usable) {
    picture->offset = buffer.m_position;
    picture->length = picture->rawLength;
    buffer.m_position = static_cast<int>(end);
  }
  return true;
}

// The name, position and raw length stay as read, so the refused value can still be seen.
void MarkAbsent(PictureBlock* picture) {
  picture->offset = 0;
  picture->length = 0;
  picture->absent = true;
}

}  // namespace

bool ReadSettingsItems(MemBuffer& buffer, SettingsItems* items, RecordFailure* failure) {
  // The fields have no index, so each starts where the one before it ended and this order is the
  // format's. The && chain stops at the first refusal, which leaves failure describing that field.
  return FlagItem(buffer, "launch-at-once flag", &items->launchAtOnce, failure) &&
         Utf16Item(buffer, "product name", &items->productName, failure) &&
         Utf16Item(buffer, "web link", &items->linkUrl, failure) &&
         Utf16Item(buffer, "subscription URL template", &items->subscribeUrl, failure) &&
         Utf16Item(buffer, "tell-a-friend URL template", &items->tellAFriendUrl, failure) &&
         FlagItem(buffer, "tell-a-friend switch", &items->noTellAFriend, failure);
}

// False only when a name or length field cannot be read. A length that is negative or runs past
// the file costs the pictures, not the record.
bool ReadPictureBlocks(MemBuffer& buffer, PictureBlock* lower, PictureBlock* upper,
                       RecordFailure* failure) {
  bool usable = false;
  if (!ReadPicture(buffer, "lower picture name", "lower picture length", lower, &usable, failure)) {
    return false;
  }
  if (!usable) {
    // Without a trusted length the upper block cannot be found: both count as absent.
    MarkAbsent(lower);
    MarkAbsent(upper);
    return true;
  }
  if (!ReadPicture(buffer, "upper picture name", "upper picture length", upper, &usable, failure)) {
    return false;
  }
  // The lower block was already read in full and stays usable.
  if (!usable) {
    MarkAbsent(upper);
  }
  return true;
}

bool ReadProductRecord(MemBuffer& buffer, ProductRecord* record, RecordFailure* failure) {
  if (!ReadSettingsItems(buffer, &record->settings, failure)) {
    return false;
  }
  record->tablePosition = buffer.m_position;
  // The table reader takes the bytes and a start position, not the buffer itself, so it does not
  // move the read position. It returns where the table ends, or a negative value on failure.
  const int next = ReadStringTable(buffer.Bytes(), buffer.m_position, &record->tableName,
                                   &record->table, &record->tableInfo);
  if (next < 0) {
    Fail(failure, record->tableInfo.failedField.c_str(), record->tableInfo.failedAt,
         "runs past the end of the buffer");
    return false;
  }
  // Must come before the picture blocks, which are read from this position.
  buffer.m_position = next;
  if (!ReadPictureBlocks(buffer, &record->lower, &record->upper, failure)) {
    return false;
  }
  // After an unusable picture length this is the position just past that length field, not the end
  // of the picture's data.
  record->end = buffer.m_position;
  return true;
}

}  // namespace product
