// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/Manifest.h"

#include <glib.h>

#include <map>
#include <memory>
#include <set>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "product/MemBuffer.h"
#include "product/StringTable.h"
#include "tools/vurpack/ContainerWriter.h"
#include "tools/vurpack/ManifestLines.h"
#include "tools/vurpack/NearestKey.h"
#include "tools/vurpack/PictureProbe.h"

namespace vurpack {

namespace {

constexpr size_t kMaxUtf16Text = 65536;
constexpr size_t kMaxNarrowText = 255;

using platform::GErrorPtr;
using platform::GStrv;
using platform::GText;
using platform::KeyFile;

// Nothing a container can hold is larger: a picture is copied as it is into a 1 MiB
// container, and the strings file may hold comments beside its entries.
constexpr size_t kMaxPictureFile = static_cast<size_t>(MemBuffer::kCapacity);
constexpr size_t kMaxStringsFile = 4 * static_cast<size_t>(MemBuffer::kCapacity);
constexpr size_t kMaxManifestFile = static_cast<size_t>(MemBuffer::kCapacity);

// The whole of a file the manifest names: only a regular file of at most maxBytes, so a
// FIFO or device in its place neither blocks nor fills the memory.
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

// Reads one manifest; every failure says the file and the item.
class Reader {
 public:
  Reader(GKeyFile* file, std::string folder, const ManifestLines& lines, std::string* error)
      : m_file(file), m_folder(std::move(folder)), m_lines(lines), m_error(error) {}

  // A fault of one item: the manifest's line that gives it.
  bool FailAt(const std::string& group, const std::string& key, const std::string& what) {
    *m_error = m_lines.Where(group, key) + ": " + what;
    return false;
  }

  // A fault of one place outside the manifest (a line of the strings file).
  bool FailIn(const std::string& where, const std::string& what) {
    *m_error = where + ": " + what;
    return false;
  }

  std::string Where(const std::string& group, const std::string& key) const {
    return m_lines.Where(group, key);
  }

  bool Has(const char* group, const char* key) {
    return g_key_file_has_key(m_file, group, key, nullptr);
  }

  // A text item, with the key file's own escapes (\s \n \t \r \\) resolved.
  bool Text(const char* group, const char* key, std::string* out) {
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

  bool Utf16(const char* group, const char* key, std::u16string* out) {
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

  bool MacRoman(const char* group, const char* key, size_t limit, std::string* out) {
    std::string text;
    if (!Text(group, key, &text)) {
      return false;
    }
    return ToMacRoman(text, Where(group, key), std::string("[") + group + "] " + key, limit, out);
  }

  bool ToMacRoman(const std::string& text, const std::string& where, const std::string& what,
                  size_t limit, std::string* out) {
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

  bool Flag(const char* group, const char* key, bool* out) {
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

  std::string Resolve(const std::string& name) const {
    if (g_path_is_absolute(name.c_str()) || m_folder == ".") {
      return name;
    }
    return m_folder + "/" + name;
  }

  bool ReadFile(const std::string& where, const std::string& name, size_t maxBytes,
                std::string* contents) {
    std::string why;
    if (!ReadInputFile(Resolve(name), maxBytes, contents, &why)) {
      return FailIn(where, "cannot read " + why);
    }
    return true;
  }

  // One "key=value" entry as written, at where ("FILE:LINE").
  bool Entry(const std::string& text, const std::string& where, Manifest* manifest) {
    if (text.find('\0') != std::string::npos) {
      return FailIn(where, "holds a NUL byte, which would cut the entry short; remove it");
    }
    std::optional<std::u16string> units = platform::Utf8ToUtf16(text);
    if (!units) {
      return FailIn(where, "is not valid UTF-8 (save the strings file as UTF-8)");
    }
    if (units->size() > product::kMaxTableEntry) {
      return FailIn(
          where, "is " + std::to_string(units->size()) + " UTF-16 units, over the 2047-unit limit");
    }
    const std::u16string key = units->substr(0, units->find(u'='));
    if (!platform::Utf16ToMacRoman(key)) {
      return FailIn(where, "the key has a character that Mac Roman cannot hold");
    }
    manifest->entries.push_back(std::move(*units));
    manifest->entryPlaces.push_back(where);
    return true;
  }

  // The strings file: one entry a line; empty lines and lines starting with "#" are skipped.
  bool EntriesFromFile(const std::string& name, Manifest* manifest) {
    std::string contents;
    if (!ReadFile(Where("strings", "file"), name, kMaxStringsFile, &contents)) {
      return false;
    }
    manifest->stringsPath = Resolve(name);
    size_t start = 0;
    int lineNumber = 0;
    while (start < contents.size()) {
      size_t end = contents.find('\n', start);
      if (end == std::string::npos) {
        end = contents.size();
      }
      std::string line = contents.substr(start, end - start);
      start = end + 1;
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      if (line.empty() || line[0] == '#') {
        continue;
      }
      if (!Entry(line, Resolve(name) + ":" + std::to_string(lineNumber), manifest)) {
        return false;
      }
    }
    return true;
  }

  // Inline entries: the raw text after "=", so the table's own escapes pass unchanged.
  bool EntriesInline(Manifest* manifest) {
    if (!g_key_file_has_group(m_file, "entries")) {
      return true;
    }
    GStrv keys(g_key_file_get_keys(m_file, "entries", nullptr, nullptr));
    for (char** key = keys.get(); key != nullptr && *key != nullptr; ++key) {
      GText value(g_key_file_get_value(m_file, "entries", *key, nullptr));
      const std::string entry = std::string(*key) + "=" + (value ? value.get() : "");
      if (!Entry(entry, Where("entries", *key), manifest)) {
        return false;
      }
    }
    return true;
  }

  bool Picture(const char* fileKey, const char* nameKey, PictureSource* picture) {
    picture->where = Where("pictures", fileKey);
    std::string file;
    if (!Text("pictures", fileKey, &file)) {
      return false;
    }
    if (file.empty()) {
      return MacRoman("pictures", nameKey, kMaxNarrowText, &picture->name);
    }
    std::string contents;
    if (!ReadFile(picture->where, file, kMaxPictureFile, &contents)) {
      return false;
    }
    picture->bytes.assign(contents.begin(), contents.end());
    picture->path = Resolve(file);
    if (Has("pictures", nameKey)) {
      return MacRoman("pictures", nameKey, kMaxNarrowText, &picture->name);
    }
    const GText base(g_path_get_basename(file.c_str()));
    return ToMacRoman(base.get(), picture->where,
                      std::string("[pictures] ") + fileKey + " file name", kMaxNarrowText,
                      &picture->name);
  }

 private:
  GKeyFile* m_file;
  std::string m_folder;
  const ManifestLines& m_lines;
  std::string* m_error;
};

// A misspelt key would otherwise be dropped without a word.
bool CheckKnownKeys(GKeyFile* file, Reader& reader) {
  static const std::map<std::string, std::set<std::string>> known = {
      {"product",
       {"launch_at_once", "name", "link_url", "subscribe_url", "tell_a_friend_url",
        "no_tell_a_friend"}},
      {"strings", {"name", "file"}},
      {"pictures", {"lower", "upper", "lower_name", "upper_name"}},
      {"entries", {}},
  };
  GStrv groups(g_key_file_get_groups(file, nullptr));
  for (char** group = groups.get(); *group != nullptr; ++group) {
    const auto found = known.find(*group);
    if (found == known.end()) {
      std::vector<std::string_view> groups;
      for (const auto& entry : known) groups.push_back(entry.first);
      return reader.FailAt(
          *group, "",
          std::string("unknown group [") + *group + "]" + DidYouMean(*group, groups, "[", "]"));
    }
    if (found->first == "entries") {
      continue;
    }
    GStrv keys(g_key_file_get_keys(file, *group, nullptr, nullptr));
    for (char** key = keys.get(); key != nullptr && *key != nullptr; ++key) {
      if (found->second.count(*key) == 0) {
        const std::vector<std::string_view> keys(found->second.begin(), found->second.end());
        return reader.FailAt(
            *group, *key,
            std::string("unknown key [") + *group + "] " + *key + DidYouMean(*key, keys));
      }
    }
  }
  return true;
}

bool ReadProduct(Reader& reader, Manifest* manifest) {
  return reader.Flag("product", "launch_at_once", &manifest->launchAtOnce) &&
         reader.Utf16("product", "name", &manifest->productName) &&
         reader.Utf16("product", "link_url", &manifest->linkUrl) &&
         reader.Utf16("product", "subscribe_url", &manifest->subscribeUrl) &&
         reader.Utf16("product", "tell_a_friend_url", &manifest->tellAFriendUrl) &&
         reader.Flag("product", "no_tell_a_friend", &manifest->noTellAFriend);
}

bool ReadStrings(Reader& reader, Manifest* manifest) {
  if (!reader.MacRoman("strings", "name", product::kMaxTableName, &manifest->tableName)) {
    return false;
  }
  std::string file;
  if (!reader.Text("strings", "file", &file)) {
    return false;
  }
  if (!file.empty() && !reader.EntriesFromFile(file, manifest)) {
    return false;
  }
  if (!reader.EntriesInline(manifest)) {
    return false;
  }
  if (manifest->tableName.empty() && !manifest->entries.empty()) {
    return reader.FailAt("strings", "name",
                         "[strings] name is empty, so the launcher would read none of the entries");
  }
  return true;
}

}  // namespace

std::optional<Manifest> LoadManifest(const std::string& path, std::string* error) {
  std::string text;
  if (!ReadInputFile(path, kMaxManifestFile, &text, error)) {
    return std::nullopt;
  }
  const auto lines = ScanManifestLines(path, text, error);
  if (!lines) return std::nullopt;
  KeyFile file(g_key_file_new());
  GError* raw = nullptr;
  if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, &raw)) {
    const GErrorPtr owner(raw);
    *error = path + ": " + owner->message;
    return std::nullopt;
  }
  const GText folder(g_path_get_dirname(path.c_str()));
  Reader reader(file.get(), folder.get(), *lines, error);
  Manifest manifest;
  manifest.path = path;
  manifest.folder = folder.get();
  manifest.launchAtOnceWhere = lines->Where("product", "launch_at_once");
  manifest.subscribeWhere = lines->Where("product", "subscribe_url");
  manifest.tellAFriendWhere = lines->Where("product", "tell_a_friend_url");
  manifest.stringsWhere = lines->Line("strings", "file") != 0 ? lines->Where("strings", "file")
                                                              : lines->Where("strings", "name");
  if (!CheckKnownKeys(file.get(), reader) || !ReadProduct(reader, &manifest) ||
      !ReadStrings(reader, &manifest) || !reader.Picture("lower", "lower_name", &manifest.lower) ||
      !reader.Picture("upper", "upper_name", &manifest.upper)) {
    return std::nullopt;
  }
  return manifest;
}

std::vector<uint8_t> EncodeRecord(const Manifest& manifest) {
  RecordWriter record;
  record.Flag(manifest.launchAtOnce);
  record.Utf16(manifest.productName);
  record.Utf16(manifest.linkUrl);
  record.Utf16(manifest.subscribeUrl);
  record.Utf16(manifest.tellAFriendUrl);
  record.Flag(manifest.noTellAFriend);
  record.Narrow(manifest.tableName);
  if (!manifest.tableName.empty()) {
    record.Int32(static_cast<int32_t>(manifest.entries.size()));
    for (const std::u16string& entry : manifest.entries) {
      record.Utf16(entry);
    }
  }
  for (const PictureSource* picture : {&manifest.lower, &manifest.upper}) {
    record.Narrow(picture->name);
    record.Int32(static_cast<int32_t>(picture->bytes.size()));
    record.Raw(picture->bytes);
  }
  return record.Bytes();
}

}  // namespace vurpack
