// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Feeds arbitrary bytes to the cursor header reader and the layout check; any read outside
// them is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pivlet/CursorHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes = std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), size);
  const auto hotSpot = pivlet::ReadCursorHotSpot(bytes);
  if (hotSpot && size < 14) {
    __builtin_trap();  // a hot spot from bytes the header does not have
  }
  if (!pivlet::FindLayoutFault(bytes) && size < 22) {
    __builtin_trap();  // whole without a directory and one entry
  }
  return 0;
}
