// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Filling the buffer from the container file or from bytes, and handing its fields out one
// after another, each read checked against the buffer's end. The buffer's pages are
// MemBufferPages.cpp's, the unscrambling MemBufferUnscramble.cpp's.
#include "product/MemBuffer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/BundlePath.h"
#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

namespace {

constexpr size_t kMaxUtf16Units = 65536;

// Reads the whole file into the buffer; false on a read error or when it holds more than fits.
bool ReadWhole(int fd, unsigned char* buffer, size_t capacity, size_t* length) {
  const std::optional<size_t> filled =
      platform::ReadUpTo(fd, std::span(reinterpret_cast<std::byte*>(buffer), capacity));
  std::byte extra;
  if (!filled || (*filled == capacity && read(fd, &extra, 1) > 0)) {
    return false;
  }
  *length = *filled;
  return true;
}

}  // namespace

bool MemBuffer::Init(const char* /*name*/, const char* key) {
  return InitFromPath(platform::ResourcesPath() + "/" + platform::kContainerFile, key);
}

bool MemBuffer::InitFromPath(const std::string& path, const char* key) {
  if (!LoadFile(path)) {
    return false;
  }
  return UnHaxorData666(key);
}

bool MemBuffer::InitFromBytes(std::span<const unsigned char> bytes, const char* key) {
  if (!Load(bytes)) {
    return false;
  }
  return UnHaxorData666(key);
}

bool MemBuffer::Load(std::span<const unsigned char> bytes) {
  m_scratch[0] = '\0';
  Release();
  m_length = 0;
  m_position = kHeaderSize;
  if (bytes.size() > static_cast<size_t>(kCapacity)) {
    return false;
  }
  if (!Allocate(bytes.size())) {
    return false;
  }
  if (!bytes.empty()) {
    std::memcpy(m_data, bytes.data(), bytes.size());
  }
  m_length = static_cast<int>(bytes.size());
  return true;
}

bool MemBuffer::LoadFile(const std::string& path) {
  m_scratch[0] = '\0';
  Release();
  m_length = 0;
  m_position = kHeaderSize;
  // Only a regular file is a container: a FIFO in its place cannot hang the launcher.
  const platform::FileDescriptor fd = platform::OpenRegularFile(path);
  struct stat info;
  size_t length = 0;
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || info.st_size > kCapacity ||
      !Allocate(static_cast<size_t>(info.st_size)) ||
      !ReadWhole(fd.get(), m_data, static_cast<size_t>(kCapacity), &length)) {
    Release();
    return false;
  }
  m_length = static_cast<int>(length);
  return true;
}

bool MemBuffer::ReadNarrow(size_t* count) {
  m_scratch[0] = '\0';
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  const size_t start = static_cast<size_t>(m_position);
  const size_t room = static_cast<size_t>(kCapacity) - start;
  const void* zero = std::memchr(m_data + start, 0, room);
  if (zero == nullptr) {
    return false;  // runs past the end of the buffer
  }
  const size_t n = static_cast<size_t>(static_cast<const unsigned char*>(zero) - (m_data + start));
  if (n >= static_cast<size_t>(kScratchSize)) {
    return false;  // no room for it in the scratch buffer
  }
  std::memcpy(m_scratch, m_data + start, n + 1);
  m_position += static_cast<int>(n + 1);
  *count = n;
  return true;
}

bool MemBuffer::ReadString(char** out) {
  size_t n = 0;
  if (!ReadNarrow(&n)) {
    return false;
  }
  if (n == 0) {
    *out = nullptr;
    return true;
  }
  *out = new char[n + 1];
  std::memcpy(*out, m_scratch, n + 1);
  return true;
}

bool MemBuffer::ReadString(std::unique_ptr<std::u16string>* out) {
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  const size_t start = static_cast<size_t>(m_position);
  const size_t units = (static_cast<size_t>(kCapacity) - start) / 2;
  const unsigned char* p = m_data + start;
  size_t n = 0;
  while (n < kMaxUtf16Units) {
    if (n >= units) {
      return false;  // no terminator before the end of the buffer
    }
    if (p[2 * n] == 0 && p[2 * n + 1] == 0) {
      break;
    }
    ++n;
  }
  if (n == 0) {
    out->reset();
  } else {
    auto text = std::make_unique<std::u16string>(n, u'\0');
    for (size_t i = 0; i < n; ++i) {
      (*text)[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    *out = std::move(text);
  }
  m_position += static_cast<int>(2 * n + 2);
  return true;
}

template <typename T>
bool MemBuffer::ReadNumber(T* out) {
  size_t n = 0;
  if (!ReadNarrow(&n)) {
    return false;
  }
  // strtol stops at the first byte that is not part of the number and gives 0 for none.
  *out = static_cast<T>(std::strtol(m_scratch, nullptr, 10));
  return true;
}

bool MemBuffer::ReadShortStr(short* out) {
  int value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<short>(value);
  return true;
}

bool MemBuffer::ReadIntStr(int* out) { return ReadNumber(out); }

bool MemBuffer::ReadUIntStr(unsigned* out) {
  int value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<unsigned>(value);
  return true;
}

bool MemBuffer::ReadUnsLongStr(unsigned long* out) {
  long value = 0;
  if (!ReadNumber(&value)) {
    return false;
  }
  *out = static_cast<unsigned long>(value);
  return true;
}

bool MemBuffer::ReadBool(bool* out) {
  if (m_data == nullptr || m_position < 0 || m_position >= kCapacity) {
    return false;
  }
  *out = m_data[m_position] != 0;
  m_position += 1;
  return true;
}

bool MemBuffer::ReadInt32(int* out) {
  if (m_data == nullptr || m_position < 0 || m_position > kCapacity - 4) {
    return false;
  }
  const unsigned char* p = m_data + m_position;
  *out = static_cast<int>(platform::DecodeU32LE(p));
  m_position += 4;
  return true;
}
