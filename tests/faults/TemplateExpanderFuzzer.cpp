// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the template expander and the request URL builders, whose inputs are all outside
// data: templates from the container, names and addresses typed by the player. Byte 0
// chooses the builder; the rest is UTF-16 (little-endian) cut into a template and values at
// each zero unit. Besides the sanitizers it checks what the builders promise: an encoded
// value decodes back to its Mac Roman bytes, and no value can add a separator to a URL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/RequestUrl.h"
#include "net/TemplateExpander.h"
#include "platform/TextCodec.h"

namespace {

std::vector<std::u16string> Split(const uint8_t* data, size_t size) {
  std::vector<std::u16string> parts(1);
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0) {
      parts.emplace_back();
    } else {
      parts.back().push_back(unit);
    }
  }
  return parts;
}

size_t Count(std::u16string_view text, char16_t unit) {
  size_t n = 0;
  for (char16_t c : text) {
    n += c == unit;
  }
  return n;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'A' && c <= u'F') {
    return c - u'A' + 10;
  }
  return -1;
}

bool Unreserved(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'.' || c == u'_' || c == u'~';
}

// Undoes PercentEncode with "+" for a space; traps on anything it may not produce.
std::string Decode(std::u16string_view encoded) {
  std::string bytes;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const char16_t c = encoded[i];
    if (c == u'+') {
      bytes.push_back(' ');
    } else if (c == u'%') {
      if (i + 2 >= encoded.size()) {
        __builtin_trap();
      }
      const int high = HexDigit(encoded[i + 1]);
      const int low = HexDigit(encoded[i + 2]);
      if (high < 0 || low < 0) {
        __builtin_trap();
      }
      bytes.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else if (Unreserved(c)) {
      bytes.push_back(static_cast<char>(c));
    } else {
      __builtin_trap();
    }
  }
  return bytes;
}

void CheckExpand(const std::vector<std::u16string>& parts) {
  const std::vector<std::u16string> args(parts.begin() + 1, parts.end());
  const std::u16string out = ExpandTemplate(parts[0], args);
  size_t room = parts[0].size();
  for (const std::u16string& arg : args) {
    room += arg.size();
  }
  if (out.size() > room) {
    __builtin_trap();
  }
  if (Count(parts[0], u'%') == 0 && out != parts[0]) {
    __builtin_trap();  // a template without any "%" is its own expansion
  }
}

void CheckEncode(const std::u16string& value) {
  const std::optional<std::u16string> encoded = PercentEncode(value, u"+");
  const std::optional<std::string> bytes = platform::Utf16ToMacRoman(value);
  if (encoded.has_value() != bytes.has_value()) {
    __builtin_trap();
  }
  if (encoded && Decode(*encoded) != *bytes) {
    __builtin_trap();
  }
}

void CheckUrls(const std::vector<std::u16string>& parts) {
  auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::u16string(); };
  const std::u16string name = part(1);
  const std::optional<std::u16string> subscribe = BuildSubscribeUrl(parts[0], &name, part(2));
  const std::optional<std::u16string> tell =
      BuildTellAFriendUrl(parts[0], part(2), &name, part(3), part(4), part(5));
  for (const auto* url : {&subscribe, &tell}) {
    if (!url->has_value()) {
      continue;
    }
    // Values are encoded, so every separator in the URL is one of the template's.
    for (char16_t separator : {u'&', u'=', u'?', u'#', u'/'}) {
      if (Count(**url, separator) > Count(parts[0], separator)) {
        __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  const std::vector<std::u16string> parts = Split(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: CheckExpand(parts); break;
    case 1: CheckEncode(parts[0]); break;
    default: CheckUrls(parts); break;
  }
  return 0;
}
