// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/CheckCLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/RegularFile.h"
#include "tools/vurpack/ElfVersionNeeds.h"

namespace vurpack {
namespace {

constexpr const char* kDefaultBaseline = "2.17";
constexpr size_t kMaxLauncherBytes = 256 * 1024 * 1024;

using Version = std::vector<unsigned>;

struct Distribution {
  Version glibc;
  const char* name;
};

// Maintained desktop systems newer than the baseline, oldest C library first.
const Distribution kDistributions[] = {
    {{2, 17}, "RHEL 7 and its rebuilds"},
    {{2, 28}, "RHEL 8 and its rebuilds"},
    {{2, 31}, "Debian 11"},
    {{2, 31}, "Ubuntu 20.04"},
    {{2, 34}, "RHEL 9 and its rebuilds"},
    {{2, 35}, "Ubuntu 22.04"},
    {{2, 35}, "Linux Mint 21"},
    {{2, 36}, "Debian 12"},
    {{2, 39}, "Ubuntu 24.04"},
};

std::string Text(const Version& v) {
  std::string text;
  for (const unsigned n : v) text += (text.empty() ? "" : ".") + std::to_string(n);
  return text;
}

std::optional<Version> Highest(const ElfVersionNeeds& elf) {
  std::optional<Version> highest;
  for (const VersionNeed& need : elf.needs) {
    const auto v = GlibcVersionNumbers(need.version);
    if (v && !need.weak && (!highest || *highest < *v)) highest = v;
  }
  return highest;
}

// The systems from the baseline up that have an older C library than needed.
std::string ShutOut(const Version& baseline, const Version& needed) {
  std::string list;
  for (const Distribution& d : kDistributions) {
    if (d.glibc >= needed) break;
    if (d.glibc < baseline) continue;
    list += (list.empty() ? "" : ", ") + std::string(d.name) + " (" + Text(d.glibc) + ")";
  }
  return list.empty() ? "older systems" : list;
}

}  // namespace

std::string GlibcBaseline() {
  const char* chosen = std::getenv("VURPACK_GLIBC_BASELINE");
  if (chosen != nullptr && GlibcVersionNumbers(std::string("GLIBC_") + chosen)) return chosen;
  return kDefaultBaseline;
}

void CheckCLibrary(const std::string& launcher,
                   const std::function<void(const std::string&, const std::string&)>& warn) {
  const auto bytes = platform::ReadRegularFile(launcher, kMaxLauncherBytes);
  if (!bytes) return;  // the launcher's own check reports a file that cannot be read
  const ElfVersionNeeds elf = ReadElfVersionNeeds(*bytes);
  if (!elf.isElf) return;
  if (!elf.error.empty()) {
    warn(launcher, "cannot tell which C library it needs: " + elf.error);
    return;
  }
  const std::optional<Version> needed = Highest(elf);
  if (!needed) {
    std::printf("note: %s: needs no particular version of the GNU C library\n", launcher.c_str());
    return;
  }
  std::printf("note: %s: needs the GNU C library %s or later\n", launcher.c_str(),
              Text(*needed).c_str());
  const std::string baseline = GlibcBaseline();
  const Version baselineNumbers = *GlibcVersionNumbers("GLIBC_" + baseline);
  if (*needed > baselineNumbers) {
    warn(launcher, "needs the GNU C library " + Text(*needed) + ", newer than the " + baseline +
                       " of the oldest systems to ship for: the bundle does not start on " +
                       ShutOut(baselineNumbers, *needed) +
                       " (the launcher of the vur package or of scripts/build-portable stays "
                       "within 2.17)");
  }
}

}  // namespace vurpack
