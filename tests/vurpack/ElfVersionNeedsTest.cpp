// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The ELF version-needs reader behind vurpack check's C library line: what a real program
// needs, and damaged or cut files read to an error, never past their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/RegularFile.h"
#include "tools/vurpack/ElfVersionNeeds.h"

namespace {

std::vector<std::byte> OwnProgram() {
  auto bytes = platform::ReadRegularFile("/proc/self/exe", 512 * 1024 * 1024);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::vector<std::byte>());
}

TEST(ElfVersionNeeds, ARealProgramNeedsVersionsOfTheCLibrary) {
  const std::vector<std::byte> program = OwnProgram();
  const vurpack::ElfVersionNeeds elf = vurpack::ReadElfVersionNeeds(program);
  ASSERT_TRUE(elf.isElf);
  EXPECT_EQ(elf.error, "");
  const bool fromLibc = std::any_of(elf.needs.begin(), elf.needs.end(), [](const auto& need) {
    return need.file == "libc.so.6" && vurpack::GlibcVersionNumbers(need.version).has_value();
  });
  EXPECT_TRUE(fromLibc);
}

TEST(ElfVersionNeeds, OtherFilesAreNoElfAndCutOnesAnError) {
  const std::string text = "#!/bin/sh\nexit 0\n";
  EXPECT_FALSE(vurpack::ReadElfVersionNeeds(std::as_bytes(std::span(text))).isElf);
  EXPECT_FALSE(vurpack::ReadElfVersionNeeds({}).isElf);
  const std::vector<std::byte> program = OwnProgram();
  // The section table sits at the end: every cut loses some of it.
  for (const size_t size : {size_t{4}, size_t{5}, size_t{16}, size_t{63}, size_t{64},
                            program.size() / 2, program.size() - 1}) {
    const auto elf = vurpack::ReadElfVersionNeeds(std::span(program).first(size));
    EXPECT_TRUE(elf.isElf) << size;
    EXPECT_NE(elf.error, "") << size;
  }
}

TEST(ElfVersionNeeds, DamagedBytesNeverReadOutside) {
  std::vector<std::byte> program = OwnProgram();
  // Every byte of the header and of a stretch of the file overwritten in turn: whatever
  // each damage gives, it is read within the bytes (the sanitizer build checks).
  for (size_t at = 0; at < 64 + 4096 && at < program.size(); ++at) {
    const std::byte kept = program[at];
    program[at] = std::byte{0xff};
    const auto elf = vurpack::ReadElfVersionNeeds(program);
    EXPECT_TRUE(at < 4 || elf.isElf);
    program[at] = kept;
  }
}

TEST(ElfVersionNeeds, GlibcVersionNamesOnly) {
  using Numbers = std::vector<unsigned>;
  EXPECT_EQ(vurpack::GlibcVersionNumbers("GLIBC_2.17"), Numbers({2, 17}));
  EXPECT_EQ(vurpack::GlibcVersionNumbers("GLIBC_2.2.5"), Numbers({2, 2, 5}));
  for (const char* other : {"GLIBC_PRIVATE", "GLIBCXX_3.4", "GLIBC_", "GLIBC_2.", "GLIBC_.2",
                            "GLIBC_2..3", "CXXABI_1.3"}) {
    EXPECT_FALSE(vurpack::GlibcVersionNumbers(other).has_value()) << other;
  }
}

}  // namespace
