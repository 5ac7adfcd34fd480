// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/ElfVersionNeeds.h"

#include <cstdint>

namespace vurpack {
namespace {

constexpr uint32_t kSectionVersionNeeds = 0x6ffffffe;  // SHT_GNU_verneed
constexpr uint16_t kWeakNeed = 0x2;                    // VER_FLG_WEAK
constexpr size_t kMaxEntries = 65536;  // a bound on the walk, whatever the counts say

// Integers of the file's own byte order and width, every read checked.
class ElfReader {
 public:
  ElfReader(std::span<const std::byte> bytes, bool bigEndian)
      : m_bytes(bytes), m_bigEndian(bigEndian) {}

  std::optional<uint64_t> Unsigned(uint64_t offset, size_t width) const {
    if (offset > m_bytes.size() || m_bytes.size() - offset < width) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
      const size_t at = m_bigEndian ? i : width - 1 - i;
      value = value << 8 | static_cast<uint8_t>(m_bytes[static_cast<size_t>(offset) + at]);
    }
    return value;
  }

  // A NUL-ended name at offset within [start, start + size) of the file.
  std::optional<std::string> Name(uint64_t start, uint64_t size, uint64_t offset) const {
    if (start > m_bytes.size() || size > m_bytes.size() - start || offset >= size) {
      return std::nullopt;
    }
    std::string name;
    for (uint64_t at = start + offset; at < start + size; ++at) {
      const char c = static_cast<char>(m_bytes[static_cast<size_t>(at)]);
      if (c == '\0') return name;
      name.push_back(c);
    }
    return std::nullopt;
  }

 private:
  std::span<const std::byte> m_bytes;
  bool m_bigEndian;
};

struct Section {
  uint32_t type = 0;
  uint32_t link = 0;
  uint64_t offset = 0, size = 0;
};

struct Layout {
  bool wide = false;  // ELFCLASS64
  uint64_t sectionTable = 0;
  uint64_t sectionEntrySize = 0;
  uint64_t sectionCount = 0;
};

std::optional<Section> ReadSection(const ElfReader& r, const Layout& l, uint64_t index) {
  if (index >= l.sectionCount) return std::nullopt;
  const uint64_t at = l.sectionTable + index * l.sectionEntrySize;
  const size_t word = l.wide ? 8 : 4;
  const auto type = r.Unsigned(at + 4, 4);
  const auto offset = r.Unsigned(at + (l.wide ? 24 : 16), word);
  const auto size = r.Unsigned(at + (l.wide ? 32 : 20), word);
  const auto link = r.Unsigned(at + (l.wide ? 40 : 24), 4);
  if (!type || !offset || !size || !link) return std::nullopt;
  return Section{static_cast<uint32_t>(*type), static_cast<uint32_t>(*link), *offset, *size};
}

std::optional<Layout> ReadLayout(const ElfReader& r, size_t fileSize, bool wide) {
  Layout l;
  l.wide = wide;
  const auto table = r.Unsigned(wide ? 0x28 : 0x20, wide ? 8 : 4);
  const auto entrySize = r.Unsigned(wide ? 0x3a : 0x2e, 2);
  const auto count = r.Unsigned(wide ? 0x3c : 0x30, 2);
  if (!table || !entrySize || !count || *entrySize < (wide ? 64u : 40u)) return std::nullopt;
  l.sectionTable = *table;
  l.sectionEntrySize = *entrySize;
  l.sectionCount = *count;
  // The whole table within the file, not only the fields read from it.
  if (l.sectionTable > fileSize ||
      (fileSize - l.sectionTable) / l.sectionEntrySize < l.sectionCount) {
    return std::nullopt;
  }
  return l;
}

// The Verneed entries of one section, each with its Vernaux list.
bool ReadNeeds(const ElfReader& r, const Section& needs, const Section& names,
               std::vector<VersionNeed>* out) {
  uint64_t entry = 0;
  for (size_t walked = 0; walked < kMaxEntries; ++walked) {
    const uint64_t at = needs.offset + entry;
    if (entry > needs.size || needs.size - entry < 16) return false;
    const auto count = r.Unsigned(at + 2, 2), file = r.Unsigned(at + 4, 4);
    const auto aux = r.Unsigned(at + 8, 4), next = r.Unsigned(at + 12, 4);
    if (!count || !file || !aux || !next) return false;
    const auto fileName = r.Name(names.offset, names.size, *file);
    if (!fileName) return false;
    uint64_t item = entry + *aux;
    for (uint64_t i = 0; i < *count; ++i) {
      if (item > needs.size || needs.size - item < 16) return false;
      const auto flags = r.Unsigned(needs.offset + item + 4, 2);
      const auto name = r.Unsigned(needs.offset + item + 8, 4);
      const auto itemNext = r.Unsigned(needs.offset + item + 12, 4);
      if (!flags || !name || !itemNext) return false;
      const auto version = r.Name(names.offset, names.size, *name);
      if (!version) return false;
      out->push_back({*fileName, *version, (*flags & kWeakNeed) != 0});
      if (out->size() > kMaxEntries) return false;
      item += *itemNext;
    }
    if (*next == 0) return true;
    entry += *next;
  }
  return false;
}

}  // namespace

ElfVersionNeeds ReadElfVersionNeeds(std::span<const std::byte> file) {
  ElfVersionNeeds result;
  const auto byteAt = [&](size_t i) {
    return i < file.size() ? static_cast<uint8_t>(file[i]) : uint8_t{0};
  };
  if (byteAt(0) != 0x7f || byteAt(1) != 'E' || byteAt(2) != 'L' || byteAt(3) != 'F') {
    return result;
  }
  result.isElf = true;
  const uint8_t elfClass = byteAt(4), order = byteAt(5);
  if ((elfClass != 1 && elfClass != 2) || (order != 1 && order != 2)) {
    result.error = "an ELF file of unknown class or byte order";
    return result;
  }
  const ElfReader r(file, order == 2);
  const auto layout = ReadLayout(r, file.size(), elfClass == 2);
  if (!layout) {
    result.error = "its ELF header or section table is cut short";
    return result;
  }
  for (uint64_t i = 0; i < layout->sectionCount; ++i) {
    const auto section = ReadSection(r, *layout, i);
    if (!section) {
      result.error = "its section table runs past the end of the file";
      return result;
    }
    if (section->type != kSectionVersionNeeds) continue;
    const auto names = ReadSection(r, *layout, section->link);
    if (!names || !ReadNeeds(r, *section, *names, &result.needs)) {
      result.error = "its version-needs section is damaged";
      return result;
    }
  }
  return result;
}

std::optional<std::vector<unsigned>> GlibcVersionNumbers(const std::string& version) {
  const std::string prefix = "GLIBC_";
  if (version.rfind(prefix, 0) != 0 || version.size() == prefix.size()) return std::nullopt;
  std::vector<unsigned> numbers{0};
  for (size_t i = prefix.size(); i < version.size(); ++i) {
    const char c = version[i];
    if (c == '.' && i > prefix.size() && i + 1 < version.size() && version[i - 1] != '.' &&
        numbers.size() < 4) {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9' && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + static_cast<unsigned>(c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

}  // namespace vurpack
