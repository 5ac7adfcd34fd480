// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Typed reads of a manifest's items (texts, UTF-16 and Mac Roman texts, flags, the files it
// names), each checked, whose every failure names the line that gives the item. Which items
// a manifest has, and what they make, is Manifest.cpp's.
#pragma once

#include <glib.h>

#include <cstddef>
#include <string>
#include <utility>

#include "tools/vurpack/ManifestLines.h"

namespace vurpack {

// The whole of a file the manifest names: only a regular file of at most maxBytes, so a
// FIFO or device in its place neither blocks nor fills the memory.
bool ReadInputFile(const std::string& path, size_t maxBytes, std::string* contents,
                   std::string* error);

class ManifestReader {
 public:
  // file: the manifest's key file; folder: the folder its file names are relative to; lines:
  // where its items stand; error: where a failure is said.
  ManifestReader(GKeyFile* file, std::string folder, const ManifestLines& lines, std::string* error)
      : m_file(file), m_folder(std::move(folder)), m_lines(lines), m_error(error) {}

  GKeyFile* file() const { return m_file; }

  // A fault of one item: the manifest's line that gives it.
  bool FailAt(const std::string& group, const std::string& key, const std::string& what);
  // A fault of one place outside the manifest (a line of the strings file).
  bool FailIn(const std::string& where, const std::string& what);
  std::string Where(const std::string& group, const std::string& key) const {
    return m_lines.Where(group, key);
  }

  bool Has(const char* group, const char* key) const;
  // A text item, with the key file's own escapes (\s \n \t \r \\) resolved; "" when absent.
  bool Text(const char* group, const char* key, std::string* out);
  // A text item as UTF-16, at most 65536 units.
  bool Utf16(const char* group, const char* key, std::u16string* out);
  // A text item as Mac Roman bytes, at most limit of them.
  bool MacRoman(const char* group, const char* key, size_t limit, std::string* out);
  // text as Mac Roman bytes, at most limit; what names it in the failure said at where.
  bool ToMacRoman(const std::string& text, const std::string& where, const std::string& what,
                  size_t limit, std::string* out);
  // A true-or-false item; false when absent.
  bool Flag(const char* group, const char* key, bool* out);

  // A file name of the manifest as a path: relative to the manifest's folder.
  std::string Resolve(const std::string& name) const;
  // The whole of the file name names, at most maxBytes; a failure is said at where.
  bool ReadFile(const std::string& where, const std::string& name, size_t maxBytes,
                std::string* contents);

 private:
  GKeyFile* m_file;
  std::string m_folder;
  const ManifestLines& m_lines;
  std::string* m_error;
};

}  // namespace vurpack
