// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Fuzzes the guard an interface file passes before the toolkit's builder sees it: any
// bytes are checked in bounded time and stack, and what it accepts is within its bounds:
// the same document inside more levels than the deepest nesting allowed is refused.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "winlayer/InterfaceFileGuard.h"

namespace {

std::string Wrapped(std::string_view document, int levels) {
  std::string out;
  for (int i = 0; i < levels; ++i) out += "<w>";
  out += document;
  for (int i = 0; i < levels; ++i) out += "</w>";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  if (winlayer::CheckInterfaceFile(bytes)) return 0;
  if (size > winlayer::kMaxInterfaceFileBytes) __builtin_trap();
  // Also a document without any element of its own (a processing instruction alone).
  const std::string deeper = Wrapped(std::string_view(reinterpret_cast<const char*>(data), size),
                                     winlayer::kMaxInterfaceDepth + 1);
  if (!winlayer::CheckInterfaceFile(std::as_bytes(std::span(deeper)))) __builtin_trap();
  return 0;
}
