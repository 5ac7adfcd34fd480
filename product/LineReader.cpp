// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/LineReader.h"

#include <linux/limits.h>

#include <cerrno>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"

namespace {

constexpr size_t kChunkSize = 4095;
constexpr size_t kLinesKept = 3;

using StdioFile = platform::UniqueHandle<FILE, fclose>;

// Only a regular file is read, so that a folder or a FIFO in its place reads as nothing
// instead of failing or blocking.
StdioFile OpenConfiguration(const std::string& path, int* openErrno) {
  errno = 0;
  platform::FileDescriptor fd = platform::OpenRegularFile(path);
  *openErrno = errno;
  if (!fd.valid()) return nullptr;
  FILE* file = fdopen(fd.get(), "r");
  if (file != nullptr) fd.release();
  return StdioFile(file);
}

}  // namespace

std::optional<std::u16string> readLineAsNSString(FILE* file, size_t maxBytes) {
  std::u16string line;
  line.reserve(256);
  char chunk[kChunkSize];
  size_t total = 0;
  for (;;) {
    size_t n = 0;
    bool endOfLine = false;
    int c = 0;
    // Byte by byte rather than fgets, so that a zero byte in the line loses nothing.
    while (n < kChunkSize && (c = getc(file)) != EOF) {
      if (c == '\n') {
        endOfLine = true;
        break;
      }
      if (total + n == maxBytes) return std::nullopt;  // one byte more than the line may hold
      chunk[n++] = static_cast<char>(c);
    }
    total += n;
    line += platform::MacRomanToUtf16(std::string_view(chunk, n));
    if (endOfLine || c == EOF) {
      return line;
    }
  }
}

std::u16string readLineAsNSString(FILE* file) {
  return *readLineAsNSString(file, std::numeric_limits<size_t>::max());
}

size_t MaxLaunchConfigurationLine(size_t lineIndex) {
  return lineIndex == 0 ? kMaxKeyTextLength : PATH_MAX;
}

LaunchConfiguration ReadLaunchConfiguration(const std::string& path) {
  LaunchConfiguration config{std::vector<std::u16string>(kLinesKept), 0, false, 0};
  const StdioFile file = OpenConfiguration(path, &config.openErrno);
  if (!file) {
    return config;
  }
  config.opened = true;
  // Lines past the third mean nothing, so they are not read at all.
  for (size_t i = 0; i < kLinesKept && !feof(file.get()) && !ferror(file.get()); ++i) {
    std::optional<std::u16string> line =
        readLineAsNSString(file.get(), MaxLaunchConfigurationLine(i));
    if (!line) {
      config.tooLongLine = static_cast<int>(i + 1);
      return config;
    }
    config.lines[i] = std::move(*line);
  }
  return config;
}
