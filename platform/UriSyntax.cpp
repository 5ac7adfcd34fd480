// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/UriSyntax.h"

namespace platform {
namespace {

// Checks a URI's form character by character, decoding nothing and knowing no particular scheme.
// IsAbsoluteUriSyntax splits the text at its first colon, tests the scheme itself and passes the
// rest to EscapesAreWhole and PortIsDigits, which must both accept it. Letters and digits are
// ASCII ranges, so the locale plays no part.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsUriCharacter(char c) {
  return IsAlpha(c) || IsDigit(c) ||
         std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool EscapesAreWhole(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsUriCharacter(text[i])) return false;
    if (text[i] != '%') continue;
    // In "a%4" the "%" is at 1 and 1 + 2 reaches the size, 3: refused before anything past the end
    // is read.
    if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) return false;
    i += 2;
  }
  return true;
}

// "//" userinfo@ host :port, up to the path: the port, when written, is digits.
bool PortIsDigits(std::string_view rest) {
  if (rest.substr(0, 2) != "//") return true;
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  const size_t at = authority.rfind('@');
  const std::string_view hostPort =
      at == std::string_view::npos ? authority : authority.substr(at + 1);
  const size_t bracket = hostPort.rfind(']');
  const size_t colon = hostPort.rfind(':');
  // Colons inside brackets belong to an IPv6 address: "[::1]" has no port, while "[::1]:80" goes
  // on to check "80".
  if (colon == std::string_view::npos || (bracket != std::string_view::npos && colon < bracket)) {
    return true;
  }
  // An empty port, as in "//host:", passes.
  for (const char c : hostPort.substr(colon + 1)) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

bool IsAbsoluteUriSyntax(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return false;
  for (const char c : text.substr(0, colon)) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  const std::string_view rest = text.substr(colon + 1);
  return EscapesAreWhole(rest) && PortIsDigits(rest);
}

}  // namespace platform
