// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The in-memory reader of the product container: one read into a fixed 1 MiB buffer,
// unscrambled in place, then fields handed out one after another from a read position.
// Every reader checks its field against the end of the buffer and returns false rather
// than read outside it; bytes between the file's end and the buffer's end read as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class MemBuffer {
 public:
  static constexpr int kCapacity = 1048576;
  static constexpr int kHeaderSize = 19;
  static constexpr int kScratchSize = 256;

  MemBuffer() = default;
  ~MemBuffer();
  MemBuffer(const MemBuffer&) = delete;
  MemBuffer& operator=(const MemBuffer&) = delete;

  // Loads <Resources>/vur_mac/vur.vur; name is the caller's label and is not used to find
  // the file. True when the file fits, the key is not empty and the checksum matches.
  bool Init(const char* name, const char* key);
  // Same, from an explicit path (tools and tests).
  bool InitFromPath(const std::string& path, const char* key);
  // Same, from bytes already in memory (fuzzing); at most kCapacity bytes.
  bool InitFromBytes(std::span<const unsigned char> bytes, const char* key);

  bool UnHaxorData666(const char* key);
  // Whether the unscrambling pass may use the processor's widest vectors (the default);
  // tests turn it off to hold the narrower pass to the same bytes.
  static void AllowWideVectors(bool allowed);

  // Narrow text: *out gets a new[] copy, or null for an empty text.
  bool ReadString(char** out);
  // UTF-16 text: *out gets a new string, or null for an empty text.
  bool ReadString(std::unique_ptr<std::u16string>* out);
  bool ReadShortStr(short* out);
  bool ReadIntStr(int* out);
  bool ReadUIntStr(unsigned* out);
  bool ReadUnsLongStr(unsigned long* out);
  bool ReadBool(bool* out);
  // Raw signed 32-bit little-endian value (picture and table lengths).
  bool ReadInt32(int* out);

  // The whole buffer (kCapacity bytes) once loaded, empty otherwise.
  std::span<const unsigned char> Bytes() const;
  // Releases the buffer early (the settings object does so once the record is read).
  void Release();
  // Gives back the buffer a release keeps for the next load, once no more loads will come.
  static void DropSpare();

  // Layout as the format gives it.
  char m_scratch[kScratchSize] = {};
  unsigned char* m_data = nullptr;
  int m_position = kHeaderSize;
  int m_length = 0;

 private:
  bool Load(std::span<const unsigned char> bytes);
  bool Allocate(size_t used);
  static uint64_t ComplementAndSum(unsigned char* block, size_t length,
                                   std::span<const unsigned char> stream);
  bool LoadFile(const std::string& path);
  bool ReadNarrow(size_t* count);
  template <typename T>
  bool ReadNumber(T* out);
};

// The longest key text that can give a key: 254 key bytes (the key buffer's room before its
// terminator) of three characters each.
inline constexpr size_t kMaxKeyTextLength = 254 * 3;

// The container key from a key text: groups of three characters, each read as a decimal
// number v, giving the byte ~v; the key ends at its first zero byte. Returns "" for a key
// text that gives no key bytes or more than 254 of them.
std::string BuildContainerKey(std::string_view keyText);
