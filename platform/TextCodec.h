// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Conversions between the system's string objects (UTF-16 code units), Mac Roman bytes
// (what the container's narrow texts, URLs and the address check use) and UTF-8 (what
// the toolkit speaks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Mac Roman bytes to UTF-16. Every byte has a character, so this never fails.
std::u16string MacRomanToUtf16(std::string_view bytes);

// UTF-16 to Mac Roman; nullopt when a character has no Mac Roman byte or the text is not
// valid UTF-16.
std::optional<std::string> Utf16ToMacRoman(std::u16string_view text);

// UTF-16 to UTF-8 and back; unpaired surrogates become U+FFFD on the way out, invalid
// UTF-8 gives nullopt on the way in.
std::string Utf16ToUtf8(std::u16string_view text);
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

}  // namespace platform
