// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Reading outside files safely: only a regular file is ever read, it is opened so that a FIFO
// or device in its place cannot block, and a read never takes more than its bound.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/UniqueHandle.h"

namespace platform {

enum class RegularFileError {
  kNone,
  kCannotOpen,  // missing, unreadable, or a path that cannot be opened
  kNotRegular,  // a FIFO, folder, device or socket in the file's place
  kTooLarge,    // more bytes than the caller's bound
  kReadFailed,
};

// Opens path for reading only if it is a regular file; the descriptor is blocking again
// once the type is known. Sets *error (when given) to why it is invalid otherwise.
FileDescriptor OpenRegularFile(const std::string& path, RegularFileError* error = nullptr);

// Fills as much of buffer as the descriptor holds (retrying on EINTR); nothing on a read error.
std::optional<size_t> ReadUpTo(int fd, std::span<std::byte> buffer);

// The whole content of a regular file of at most maxBytes bytes.
std::optional<std::vector<std::byte>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                      RegularFileError* error = nullptr);

// A short English phrase for an error, for messages that name the file ("is not a regular file").
const char* Describe(RegularFileError error);

}  // namespace platform
