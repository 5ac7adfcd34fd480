// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Fuzzes the ELF version-needs reader of vurpack check: whatever the bytes, it reads
// within them, and a file that is no ELF gives no needs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "tools/vurpack/ElfVersionNeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto elf =
      vurpack::ReadElfVersionNeeds(std::as_bytes(std::span<const uint8_t>(data, size)));
  if (!elf.isElf && !elf.needs.empty()) std::abort();
  return 0;
}
