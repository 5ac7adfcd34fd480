// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/KeyText.h"

#include <cstdlib>
#include <random>

#include "product/MemBuffer.h"

namespace vurpack {

namespace {

constexpr const char* kWhatAKeyTextIs =
    "a key text is groups of three decimal digits, each 000 to 254, one key byte each "
    "(for example 208116053071149)";

// Why keyText is not groups of three decimal digits 000 to 254, or "" when it is. Anything
// else still gives a key, but a group that is not a number gives the byte 255 whatever its
// letters, so such texts collapse onto few keys, and 255 ends the key.
std::string FormProblem(const std::string& keyText) {
  if (keyText.empty()) return "is empty";
  if (keyText.size() % 3 != 0) {
    return "is " + std::to_string(keyText.size()) +
           " characters, not a whole number of groups "
           "of three";
  }
  for (size_t start = 0; start < keyText.size(); start += 3) {
    const std::string group = keyText.substr(start, 3);
    const std::string which = "group " + std::to_string(start / 3 + 1) + " \"" + group + "\"";
    for (const char c : group) {
      if (c < '0' || c > '9') return "has " + which + ", which is not three decimal digits";
    }
    if (std::stoi(group) > 254) {
      return "has " + which + ", over 254" +
             (group == "255" ? std::string(" (255 gives the byte 0, which ends the key)") : "");
    }
  }
  return "";
}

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

std::optional<std::string> TooLong(const std::string& keyText) {
  if (keyText.size() <= kMaxKeyTextLength) return std::nullopt;
  return "key text is " + std::to_string(keyText.size()) + " characters, over the " +
         std::to_string(kMaxKeyTextLength) + "-character limit";
}

}  // namespace

std::optional<std::string> KeyTextProblem(const std::string& keyText) {
  if (const auto tooLong = TooLong(keyText)) return tooLong;
  const std::string form = FormProblem(keyText);
  if (!form.empty()) return "key text \"" + keyText + "\" " + form + ": " + kWhatAKeyTextIs;
  return WeakKeyProblem(keyText);
}

std::optional<std::string> WeakKeyProblem(const std::string& keyText) {
  const std::string shown = "key text \"" + keyText + "\"";
  if (const auto tooLong = TooLong(keyText)) return tooLong;
  const std::string key = BuildContainerKey(keyText);
  if (key.empty()) return shown + " gives an empty key";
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

std::string RandomKeyText() {
  std::random_device source;
  std::uniform_int_distribution<int> byte(0, 254);
  std::string text;
  // Thirteen key bytes: a length the mask pass cannot cancel, and 2^103 keys.
  for (int group = 0; group < 13; ++group) {
    const std::string digits = std::to_string(byte(source));
    text += std::string(3 - digits.size(), '0') + digits;
  }
  return text;
}

}  // namespace vurpack
