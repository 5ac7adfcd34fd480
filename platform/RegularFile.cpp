// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// Reads bounded content from files whose type is checked on the open descriptor rather than on the
// path, so a path replaced after the open does not change what is read. ReadRegularFile opens
// through OpenRegularFile, sizes its buffer from fstat and fills it through ReadUpTo. Failures
// come back as an invalid descriptor or nullopt, and the two functions that open a path also store
// the reason if the caller gave a slot.
void Set(RegularFileError* slot, RegularFileError value) {
  if (slot != nullptr) *slot = value;
}

}  // namespace

FileDescriptor OpenRegularFile(const std::string& path, RegularFileError* error) {
  Set(error, RegularFileError::kNone);
  // O_NONBLOCK only so that opening a FIFO cannot block; it is cleared once the type is known.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) {
    Set(error, RegularFileError::kCannotOpen);
    return {};
  }
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Set(error, RegularFileError::kNotRegular);
    return {};
  }
  // F_SETFL replaces the status flags as a whole, so the current ones are read first and only
  // O_NONBLOCK is dropped.
  const int flags = fcntl(fd.get(), F_GETFL);
  if (flags >= 0) fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// One read may return less than asked, so it repeats; a count below buffer.size() therefore means
// end of file, which ReadRegularFile relies on.
std::optional<size_t> ReadUpTo(int fd, std::span<std::byte> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t n = read(fd, buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  return filled;
}

std::optional<std::vector<std::byte>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                      RegularFileError* error) {
  const FileDescriptor fd = OpenRegularFile(path, error);
  if (!fd.valid()) return std::nullopt;
  struct stat info;
  if (fstat(fd.get(), &info) != 0) {
    Set(error, RegularFileError::kReadFailed);
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    Set(error, RegularFileError::kTooLarge);
    return std::nullopt;
  }
  // Sized by the stat, grown in steps to one byte past the bound, which tells a file that
  // grew past it since.
  std::vector<std::byte> bytes;
  size_t filled = 0;
  // The extra byte lets an unchanged file finish in one pass: for 100 bytes want is 101, and 100 <
  // 101 ends the loop.
  size_t want = std::min(static_cast<size_t>(info.st_size), maxBytes) + 1;
  for (;;) {
    bytes.resize(want);
    const std::optional<size_t> n = ReadUpTo(fd.get(), std::span(bytes).subspan(filled));
    if (!n) {
      Set(error, RegularFileError::kReadFailed);
      return std::nullopt;
    }
    filled += *n;
    if (filled > maxBytes) {
      Set(error, RegularFileError::kTooLarge);
      return std::nullopt;
    }
    if (filled < want) break;
    // A full buffer may mean more data. With maxBytes 1000, want goes 101, 202, 404, 808, 1001; at
    // 1001 the loop must end, either too large or short.
    want = std::min(want * 2, maxBytes + 1);
  }
  bytes.resize(filled);
  return bytes;
}

const char* Describe(RegularFileError error) {
  switch (error) {
    case RegularFileError::kNone: return "was read";
    case RegularFileError::kCannotOpen: return "cannot be opened";
    case RegularFileError::kNotRegular: return "is not a regular file";
    case RegularFileError::kTooLarge: return "is too large";
    case RegularFileError::kReadFailed: return "cannot be read";
  }
  // Reached only by a value outside the enumerators.
  return "cannot be read";
}

}  // namespace platform
