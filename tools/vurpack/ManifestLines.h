// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where each group and key of a manifest stands, read from its text line by line, so an
// error can name the line; and the faults the key file reader would pass over in silence
// (a NUL byte that cuts a value short) or report without a line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vurpack {

class ManifestLines {
 public:
  // The line of key in group, or 0 when it is not there; key "" gives the group's own
  // line (its first, when the group is opened twice).
  int Line(const std::string& group, const std::string& key) const;
  // path:LINE for key in group, or path alone when it is not there.
  std::string Where(const std::string& group, const std::string& key) const;
  const std::string& path() const { return m_path; }

  friend std::optional<ManifestLines> ScanManifestLines(const std::string& path,
                                                        const std::string& text,
                                                        std::string* error);

 private:
  std::string m_path;
  std::map<std::pair<std::string, std::string>, int> m_keys;
};

// The lines of the manifest at path with contents text; nullopt with *error
// ("path:LINE: what is wrong") for a line with a NUL byte or invalid UTF-8, a line that is
// neither a comment, a [group] nor key=value, and a key given twice in one group.
std::optional<ManifestLines> ScanManifestLines(const std::string& path, const std::string& text,
                                               std::string* error);

}  // namespace vurpack
