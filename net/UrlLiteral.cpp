// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "net/UrlLiteral.h"

#include <optional>

#include "platform/TextCodec.h"

// Escapes the characters of a URL's fixed text that cannot be sent as they stand and copies the
// rest. UrlLiteralNeedsEncoding decides for one UTF-16 unit; EncodeUrlLiteral then takes the whole
// character, converts it to bytes and has AppendEscaped write them as %XX.
bool UrlLiteralNeedsEncoding(char16_t c) {
  if (c <= 0x20 || c >= 0x7F) return true;
  return std::u16string_view(u"\"<>\\^`{|}").find(c) != std::u16string_view::npos;
}

namespace {

void AppendEscaped(std::u16string* out, std::string_view bytes) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    out->push_back(u'%');
    out->push_back(kHex[b >> 4]);
    out->push_back(kHex[b & 0x0F]);
  }
}

}  // namespace

std::u16string EncodeUrlLiteral(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!UrlLiteralNeedsEncoding(c)) {
      out.push_back(c);
      continue;
    }
    // A surrogate pair is one character.
    const size_t length = (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() &&
                           text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
                              ? 2
                              : 1;
    const std::u16string_view one = text.substr(i, length);
    // The encoding is chosen for each character alone, so one result can mix both: "é" becomes
    // "%8E", while "ł", which Mac Roman lacks, becomes "%C5%82".
    const std::optional<std::string> mac = platform::Utf16ToMacRoman(one);
    AppendEscaped(&out, mac ? *mac : platform::Utf16ToUtf8(one));
    // The loop itself steps over one unit; a pair needs one more, or its second half would be
    // encoded again.
    i += length - 1;
  }
  return out;
}
