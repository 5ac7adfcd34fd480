// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/KeyChar.h"

#include <gdk/gdk.h>

#include <optional>

#include "platform/TextCodec.h"

namespace winlayer {
namespace {

constexpr uint8_t kFunctionKeyChar = 0x10;

// The characters of the keys whose character does not follow from the layout.
std::optional<uint8_t> FixedCharCode(uint32_t mac) {
  // clang-format off
  switch (mac) {
    case 0x24: return 13;   // Return
    case 0x4C: return 3;    // keypad Enter
    case 0x30: return 9;    // Tab
    case 0x33: return 8;    // Delete (backspace)
    case 0x35: return 27;   // Escape
    case 0x47: return 27;   // keypad Clear
    case 0x75: return 127;  // forward Delete
    case 0x73: return 1;    // Home
    case 0x77: return 4;    // End
    case 0x74: return 11;   // Page Up
    case 0x79: return 12;   // Page Down
    case 0x72: return 5;    // Help
    case 0x7B: return 28;   // left
    case 0x7C: return 29;   // right
    case 0x7E: return 30;   // up
    case 0x7D: return 31;   // down
    case 0x52: case 0x53: case 0x54: case 0x55: case 0x56:
    case 0x57: case 0x58: case 0x59:
      return static_cast<uint8_t>('0' + (mac - 0x52));
    case 0x5B: return '8';
    case 0x5C: return '9';
    case 0x41: return '.';
    case 0x43: return '*';
    case 0x45: return '+';
    case 0x4E: return '-';
    case 0x4B: return '/';
    case 0x51: return '=';
    case 0x7A: case 0x78: case 0x63: case 0x76: case 0x60: case 0x61: case 0x62:
    case 0x64: case 0x65: case 0x6D: case 0x67: case 0x6F: case 0x69: case 0x6B:
    case 0x71: case 0x6A: case 0x40: case 0x4F: case 0x50: case 0x5A:
      return kFunctionKeyChar;
    case 0x48: case 0x49: case 0x4A:  // volume keys
      return 0;
    default:
      return std::nullopt;
  }
  // clang-format on
}

}  // namespace

uint8_t KeyCharCode(uint32_t macKeyCode, unsigned keyval, unsigned gdkState) {
  if (auto fixed = FixedCharCode(macKeyCode)) return *fixed;
  const gunichar c = gdk_keyval_to_unicode(keyval);
  if (c == 0 || c > 0xFFFF) return 0;
  if ((gdkState & GDK_CONTROL_MASK) && c >= 0x40 && c < 0x80) return static_cast<uint8_t>(c & 0x1F);
  const char16_t unit = static_cast<char16_t>(c);
  auto bytes = platform::Utf16ToMacRoman(std::u16string_view(&unit, 1));
  return bytes && bytes->size() == 1 ? static_cast<uint8_t>((*bytes)[0]) : 0;
}

}  // namespace winlayer
