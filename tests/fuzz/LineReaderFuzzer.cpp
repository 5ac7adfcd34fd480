// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the launch-configuration line reader: whatever the bytes, the lines read back
// joined by line feeds are exactly the file's text, no byte lost or doubled; and read with
// a bound (the first byte), each line is the same until the first one longer than the
// bound, which is refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TextCodec.h"
#include "product/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (file == nullptr) {
    return 0;
  }
  std::u16string joined;
  bool first = true;
  while (!feof(file) && !ferror(file)) {
    if (!first) {
      joined.push_back(u'\n');
    }
    first = false;
    joined += readLineAsNSString(file);
  }
  fclose(file);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (joined != platform::MacRomanToUtf16(bytes)) {
    __builtin_trap();
  }

  const size_t bound = data[0];
  file = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (file == nullptr) {
    return 0;
  }
  size_t start = 0;
  while (!feof(file) && !ferror(file) && start <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::optional<std::u16string> line = readLineAsNSString(file, bound);
    if (line.has_value() != (end - start <= bound)) {
      __builtin_trap();
    }
    if (!line) {
      break;
    }
    if (*line != platform::MacRomanToUtf16(bytes.substr(start, end - start))) {
      __builtin_trap();
    }
    start = end + 1;
  }
  fclose(file);
  return 0;
}
