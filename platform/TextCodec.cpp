// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/TextCodec.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

// The characters of the bytes 0x80 to 0xFF, as text has always been read from Mac Roman
// bytes here (the system converter's table). Two entries differ from the published Mac OS
// Roman table: 0xC6 reads as U+0394 (not U+2206) and 0xF0 as U+E01E (not U+F8FF). They
// stay, so that text made from bytes, and the preference keys made from such text, come
// out exactly as before.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 0x80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 0x88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 0x90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 0x98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // 0xA0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // 0xA8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // 0xB0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // 0xB8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x0394, 0x00AB,  // 0xC0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // 0xC8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // 0xD0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // 0xD8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // 0xE0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // 0xE8
    0xE01E, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // 0xF0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // 0xF8
};

struct Form {
  char16_t unit;
  uint8_t byte;
};

// Every character that has a Mac Roman byte above 0x7F, sorted by character: the 128 read
// above, and the published table's own forms of the two that read differently.
constexpr auto kForms = [] {
  std::array<Form, 130> forms{};
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    forms[i] = {kUpperHalf[i], static_cast<uint8_t>(0x80 + i)};
  }
  forms[128] = {0x2206, 0xC6};  // INCREMENT
  forms[129] = {0xF8FF, 0xF0};  // the Apple logo
  std::sort(forms.begin(), forms.end(), [](Form a, Form b) { return a.unit < b.unit; });
  return forms;
}();

std::optional<char> ByteFor(char16_t unit) {
  if (unit < 0x80) {
    return static_cast<char>(unit);
  }
  const auto found = std::lower_bound(kForms.begin(), kForms.end(), unit,
                                      [](Form form, char16_t u) { return form.unit < u; });
  if (found == kForms.end() || found->unit != unit) {
    return std::nullopt;
  }
  return static_cast<char>(found->byte);
}

}  // namespace

std::u16string MacRomanToUtf16(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[i] = byte < 0x80 ? char16_t{byte} : kUpperHalf[byte - 0x80];
  }
  return text;
}

std::optional<std::string> Utf16ToMacRoman(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char16_t unit : text) {
    // A surrogate, paired or not, has no byte: nothing beyond the first plane is in the set.
    const std::optional<char> byte = ByteFor(unit);
    if (!byte) {
      return std::nullopt;
    }
    bytes.push_back(*byte);
  }
  return bytes;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    char buffer[6];
    const gint n = g_unichar_to_utf8(static_cast<gunichar>(c), buffer);
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  const char* end = nullptr;
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) {
    return std::nullopt;
  }
  std::u16string out;
  out.reserve(text.size());
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

}  // namespace platform
