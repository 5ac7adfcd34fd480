// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/ManifestLines.h"

#include <glib.h>

#include <cstring>

namespace vurpack {

namespace {

std::string Trimmed(const std::string& text) {
  const char* blank = " \t\r";
  const size_t first = text.find_first_not_of(blank);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

int ManifestLines::Line(const std::string& group, const std::string& key) const {
  const auto found = m_keys.find({group, key});
  return found == m_keys.end() ? 0 : found->second;
}

std::string ManifestLines::Where(const std::string& group, const std::string& key) const {
  const int line = Line(group, key);
  return line == 0 ? m_path : m_path + ":" + std::to_string(line);
}

std::optional<ManifestLines> ScanManifestLines(const std::string& path, const std::string& text,
                                               std::string* error) {
  ManifestLines lines;
  lines.m_path = path;
  std::string group;
  int number = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::string where = path + ":" + std::to_string(number);
    if (std::memchr(raw.data(), '\0', raw.size()) != nullptr) {
      *error = where + ": holds a NUL byte, which would cut the value short; remove it";
      return std::nullopt;
    }
    if (!g_utf8_validate(raw.data(), static_cast<gssize>(raw.size()), nullptr)) {
      *error = where + ": is not valid UTF-8 (save the manifest as UTF-8)";
      return std::nullopt;
    }
    const std::string line = Trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      if (line.back() != ']') {
        *error = where + ": \"" + line + "\" opens a group with \"[\" but does not end with \"]\"";
        return std::nullopt;
      }
      group = line.substr(1, line.size() - 2);
      lines.m_keys.emplace(std::make_pair(group, std::string()), number);
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
      *error = where + ": \"" + line +
               "\" is neither key=value, a [group] nor a comment starting with \"#\"";
      return std::nullopt;
    }
    const std::string key = Trimmed(line.substr(0, equals));
    const auto placed = lines.m_keys.emplace(std::make_pair(group, key), number);
    if (!placed.second) {
      *error = where + ": [" + group + "] " + key + " is given twice, first at line " +
               std::to_string(placed.first->second) + " (only one can count; remove the other)";
      return std::nullopt;
    }
  }
  return lines;
}

}  // namespace vurpack
