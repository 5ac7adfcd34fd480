// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/DiagnosticText.h"

#include <cstdio>

namespace platform {
namespace {

// Whether the last byte written through here ended a line; the stream starts on a fresh one.
bool g_atLineStart = true;

void Write(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
  if (!bytes.empty()) g_atLineStart = bytes.back() == '\n';
}

}  // namespace

std::string PrintableLine(std::string_view bytes, bool keepBackslashes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\\' && !keepBackslashes) {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

void WriteDiagnosticText(std::string_view bytes) { Write(bytes); }

void WriteDiagnosticLine(std::string_view line) {
  std::string text = g_atLineStart ? "" : "\n";
  text.append(line);
  text.push_back('\n');
  Write(text);
}

}  // namespace platform
