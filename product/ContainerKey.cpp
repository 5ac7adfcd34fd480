// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include <cstdlib>
#include <string>
#include <string_view>

#include "product/MemBuffer.h"

std::string BuildContainerKey(std::string_view keyText) {
  if (keyText.size() > kMaxKeyTextLength) {
    return {};
  }
  std::string key;
  for (size_t start = 0; start < keyText.size(); start += 3) {
    const std::string group(keyText.substr(start, 3));  // a short last group keeps what it has
    const int value = static_cast<int>(std::strtol(group.c_str(), nullptr, 10));
    const char byte = static_cast<char>(~value & 0xFF);
    if (byte == '\0') {
      break;  // the key ends at its first zero byte
    }
    key.push_back(byte);
  }
  return key;
}
