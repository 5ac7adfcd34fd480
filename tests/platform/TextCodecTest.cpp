// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Mac Roman text: every character of the published Mac OS Roman table converts to its byte,
// and bytes read into text exactly as the system converter has always read them.
#include "platform/TextCodec.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/UniqueHandle.h"

namespace {

// The published Mac OS Roman mapping of the bytes 0x80 to 0xFF (0xDB as the euro sign),
// written out here on its own so that the converter is checked against it, not itself.
// clang-format off
constexpr std::array<char16_t, 128> kPublished = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4,
    0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF,
    0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020,
    0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4,
    0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202,
    0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1,
    0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3,
    0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A,
    0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC,
    0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF,
    0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};
// clang-format on

// What the system converter (iconv's MACINTOSH) makes of bytes in one direction or the other.
std::optional<std::string> SystemConvert(const std::string& in, const char* to, const char* from) {
  gsize written = 0;
  platform::ErrorSlot error;
  platform::GText out(g_convert(in.data(), static_cast<gssize>(in.size()), to, from, nullptr,
                                &written, error.out()));
  if (error || !out) return std::nullopt;
  return std::string(out.get(), written);
}

std::string Utf16Le(char16_t unit) {
  return {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
}

TEST(TextCodec, EveryCharacterOfThePublishedTableConvertsToItsByte) {
  for (size_t i = 0; i < kPublished.size(); ++i) {
    const auto byte = static_cast<char>(0x80 + i);
    EXPECT_EQ(platform::Utf16ToMacRoman(std::u16string(1, kPublished[i])), std::string(1, byte))
        << std::hex << "U+" << static_cast<int>(kPublished[i]);
  }
  // Both deltas share 0xC6; the logo and the form text read from 0xF0 share 0xF0.
  EXPECT_EQ(platform::Utf16ToMacRoman(u"\u2206\u0394\uF8FF\uE01E"), "\xC6\xC6\xF0\xF0");
  for (char16_t unit = 0; unit < 0x80; ++unit) {
    EXPECT_EQ(platform::Utf16ToMacRoman(std::u16string(1, unit)), std::string(1, char(unit)));
  }
}

TEST(TextCodec, BytesReadAsTheSystemConverterReadsThem) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const std::optional<std::string> expected = SystemConvert(all, "UTF-16LE", "MACINTOSH");
  ASSERT_TRUE(expected);
  const std::u16string text = platform::MacRomanToUtf16(all);
  ASSERT_EQ(text.size(), 256u);
  int differFromPublished = 0;
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(Utf16Le(text[byte]), expected->substr(2 * byte, 2)) << "byte " << byte;
    if (byte >= 0x80 && text[byte] != kPublished[byte - 0x80]) ++differFromPublished;
  }
  // The converter agrees with the published table on 126 of the 128 upper bytes.
  EXPECT_EQ(differFromPublished, 2);
  EXPECT_EQ(text[0xC6], u'\u0394');
  EXPECT_EQ(text[0xF0], u'\uE01E');
}

// Everything the system converter could write still converts to the same byte; what it
// could not write fails, except the two characters only the published table holds.
TEST(TextCodec, WritesWhatTheSystemConverterWroteAndTheTwoItLacked) {
  int written = 0;
  for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
    const auto c = static_cast<char16_t>(unit);
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::optional<std::string> system = SystemConvert(Utf16Le(c), "MACINTOSH", "UTF-16LE");
    const std::optional<std::string> ours = platform::Utf16ToMacRoman(std::u16string(1, c));
    if (c == 0x2206 || c == 0xF8FF) {
      EXPECT_FALSE(system);
      EXPECT_TRUE(ours);
    } else {
      ASSERT_EQ(ours, system) << std::hex << "U+" << unit;
    }
    if (ours) ++written;
  }
  EXPECT_EQ(written, 256 + 2);
}

TEST(TextCodec, TextsAndWhatHasNoByte) {
  EXPECT_EQ(platform::Utf16ToMacRoman(u""), "");
  EXPECT_EQ(platform::Utf16ToMacRoman(u"caf\u00e9 \u20ac"), "caf\x8E \xDB");
  EXPECT_EQ(platform::MacRomanToUtf16("caf\x8E"), u"caf\u00e9");
  EXPECT_EQ(platform::Utf16ToMacRoman(u"\u0142"), std::nullopt);
  EXPECT_EQ(platform::Utf16ToMacRoman(u"a\U0001F600"), std::nullopt);
  EXPECT_EQ(platform::Utf16ToMacRoman(std::u16string(u"a\xD800")), std::nullopt);
  EXPECT_EQ(platform::Utf16ToMacRoman(std::u16string(1, u'\0')), std::string(1, '\0'));
}

}  // namespace
