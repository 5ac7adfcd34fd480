// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/KeyText.h"

#include <cstdlib>

#include "product/MemBuffer.h"

namespace vurpack {

namespace {

// A group counts when the launcher's number reading finds digits in it.
bool HasDigitGroup(const std::string& keyText) {
  for (size_t start = 0; start < keyText.size(); start += 3) {
    const std::string group = keyText.substr(start, 3);
    char* end = nullptr;
    std::strtol(group.c_str(), &end, 10);
    if (end != group.c_str()) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> KeyTextProblem(const std::string& keyText) {
  const std::string shown = "key text \"" + keyText + "\"";
  if (keyText.size() > kMaxKeyTextLength) {
    return "key text is " + std::to_string(keyText.size()) + " characters, over the " +
           std::to_string(kMaxKeyTextLength) + "-character limit";
  }
  const std::string key = BuildContainerKey(keyText);
  if (key.empty()) {
    return shown + " gives an empty key";
  }
  if (!HasDigitGroup(keyText)) {
    return shown + " has no group of digits: every text of " + std::to_string(keyText.size()) +
           " characters without digits gives the same key; use groups of three digits";
  }
  const size_t length = key.size();
  if (8 % length == 0) {
    return shown + " gives a key of " + std::to_string(length) +
           (length == 1 ? " byte" : " bytes") +
           ", which cancels out in the mask pass (any key of that length would open the "
           "container); use 3, 5, 6, 7 or 9 or more groups of three digits";
  }
  return std::nullopt;
}

}  // namespace vurpack
