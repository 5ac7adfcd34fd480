// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The symbol versions an ELF program needs from the libraries it links (its version-needs
// section, what the dynamic loader holds against each library before the program starts),
// read from the file's bytes with every read checked against them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vurpack {

struct VersionNeed {
  std::string file;     // the library, e.g. "libc.so.6"
  std::string version;  // e.g. "GLIBC_2.14"
  bool weak = false;    // a weak need: the loader starts the program without it
};

struct ElfVersionNeeds {
  bool isElf = false;  // false: not an ELF file at all (the rest is empty)
  std::string error;   // set when an ELF file's tables cannot be read whole
  std::vector<VersionNeed> needs;
};

ElfVersionNeeds ReadElfVersionNeeds(std::span<const std::byte> file);

// "GLIBC_2.17" -> {2, 17}; nullopt for any other name.
std::optional<std::vector<unsigned>> GlibcVersionNumbers(const std::string& version);

}  // namespace vurpack
