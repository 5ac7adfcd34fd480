// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/ManifestReader.h"

#include <optional>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"

namespace vurpack {

namespace {

constexpr size_t kMaxUtf16Text = 65536;

using platform::GErrorPtr;
using platform::GText;

}  // namespace

bool ReadInputFile(const std::string& path, size_t maxBytes, std::string* contents,
                   std::string* error) {
  platform::RegularFileError why = platform::RegularFileError::kNone;
  const auto bytes = platform::ReadRegularFile(path, maxBytes, &why);
  if (!bytes) {
    *error = path + " " + platform::Describe(why);
    if (why == platform::RegularFileError::kTooLarge) {
      *error += " (over " + std::to_string(maxBytes) + " bytes)";
    }
    return false;
  }
  contents->assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return true;
}

bool ManifestReader::FailAt(const std::string& group, const std::string& key,
                            const std::string& what) {
  *m_error = m_lines.Where(group, key) + ": " + what;
  return false;
}

bool ManifestReader::FailIn(const std::string& where, const std::string& what) {
  *m_error = where + ": " + what;
  return false;
}

bool ManifestReader::Has(const char* group, const char* key) const {
  return g_key_file_has_key(m_file, group, key, nullptr);
}

bool ManifestReader::Text(const char* group, const char* key, std::string* out) {
  out->clear();
  if (!Has(group, key)) {
    return true;
  }
  GError* raw = nullptr;
  GText value(g_key_file_get_string(m_file, group, key, &raw));
  const GErrorPtr error(raw);
  if (!value) {
    return FailAt(group, key, std::string("[") + group + "] " + key + ": " + error->message);
  }
  *out = value.get();
  return true;
}

bool ManifestReader::Utf16(const char* group, const char* key, std::u16string* out) {
  std::string text;
  if (!Text(group, key, &text)) {
    return false;
  }
  std::optional<std::u16string> units = platform::Utf8ToUtf16(text);
  if (!units) {
    return FailAt(group, key, std::string("[") + group + "] " + key + " is not valid UTF-8");
  }
  if (units->size() > kMaxUtf16Text) {
    return FailAt(group, key,
                  std::string("[") + group + "] " + key + " is longer than 65536 UTF-16 units");
  }
  *out = std::move(*units);
  return true;
}

bool ManifestReader::MacRoman(const char* group, const char* key, size_t limit, std::string* out) {
  std::string text;
  if (!Text(group, key, &text)) {
    return false;
  }
  return ToMacRoman(text, Where(group, key), std::string("[") + group + "] " + key, limit, out);
}

bool ManifestReader::ToMacRoman(const std::string& text, const std::string& where,
                                const std::string& what, size_t limit, std::string* out) {
  std::optional<std::u16string> units = platform::Utf8ToUtf16(text);
  std::optional<std::string> bytes =
      units ? platform::Utf16ToMacRoman(*units) : std::optional<std::string>();
  if (!bytes) {
    return FailIn(where, what + " has a character that Mac Roman cannot hold");
  }
  if (bytes->size() > limit) {
    return FailIn(where, what + " is " + std::to_string(bytes->size()) + " bytes, over the " +
                             std::to_string(limit) + "-byte limit");
  }
  *out = std::move(*bytes);
  return true;
}

bool ManifestReader::Flag(const char* group, const char* key, bool* out) {
  *out = false;
  if (!Has(group, key)) {
    return true;
  }
  GError* raw = nullptr;
  *out = g_key_file_get_boolean(m_file, group, key, &raw);
  const GErrorPtr error(raw);
  if (error) {
    return FailAt(group, key, std::string("[") + group + "] " + key + " must be true or false");
  }
  return true;
}

std::string ManifestReader::Resolve(const std::string& name) const {
  if (g_path_is_absolute(name.c_str()) || m_folder == ".") {
    return name;
  }
  return m_folder + "/" + name;
}

bool ManifestReader::ReadFile(const std::string& where, const std::string& name, size_t maxBytes,
                              std::string* contents) {
  std::string why;
  if (!ReadInputFile(Resolve(name), maxBytes, contents, &why)) {
    return FailIn(where, "cannot read " + why);
  }
  return true;
}

}  // namespace vurpack
