// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/ValidateEmail.h"

#include <boost/regex.hpp>

#include "platform/TextCodec.h"

bool ValidateEmail(const std::u16string* text) {
  if (text == nullptr) {
    return false;
  }
  const std::optional<std::string> bytes = platform::Utf16ToMacRoman(*text);
  if (!bytes) {
    return false;
  }
  // The check has always run over a NUL-terminated byte string, so it ends at the first NUL.
  const std::string_view subject(bytes->c_str());
  // Compiled once: the pattern is constant, and the check runs on the main thread only.
  static const boost::regex pattern(".+@.+\\..+");
  try {
    return boost::regex_search(subject.begin(), subject.end(), pattern);
  } catch (const std::exception&) {
    // The matcher gives up on texts too complex for its state limit: not an address.
    return false;
  }
}
