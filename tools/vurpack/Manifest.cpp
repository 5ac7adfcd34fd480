// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What a manifest holds: its groups and keys, the entries of its strings (a file or inline),
// its pictures, and the record they make. The typed, checked reads of each item are
// ManifestReader.cpp's.
#include "tools/vurpack/Manifest.h"

#include <glib.h>

#include <map>
#include <memory>
#include <set>

#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "product/MemBuffer.h"
#include "product/StringTable.h"
#include "tools/vurpack/ContainerWriter.h"
#include "tools/vurpack/ManifestLines.h"
#include "tools/vurpack/ManifestReader.h"
#include "tools/vurpack/NearestKey.h"
#include "tools/vurpack/PictureProbe.h"

namespace vurpack {

namespace {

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

// One "key=value" entry as written, at where ("FILE:LINE").
bool Entry(ManifestReader& reader, const std::string& text, const std::string& where,
           Manifest* manifest) {
  if (text.find('\0') != std::string::npos) {
    return reader.FailIn(where, "holds a NUL byte, which would cut the entry short; remove it");
  }
  std::optional<std::u16string> units = platform::Utf8ToUtf16(text);
  if (!units) {
    return reader.FailIn(where, "is not valid UTF-8 (save the strings file as UTF-8)");
  }
  if (units->size() > product::kMaxTableEntry) {
    return reader.FailIn(
        where, "is " + std::to_string(units->size()) + " UTF-16 units, over the 2047-unit limit");
  }
  const std::u16string key = units->substr(0, units->find(u'='));
  if (!platform::Utf16ToMacRoman(key)) {
    return reader.FailIn(where, "the key has a character that Mac Roman cannot hold");
  }
  manifest->entries.push_back(std::move(*units));
  manifest->entryPlaces.push_back(where);
  return true;
}

// The strings file: one entry a line; empty lines and lines starting with "#" are skipped.
bool EntriesFromFile(ManifestReader& reader, const std::string& name, Manifest* manifest) {
  std::string contents;
  if (!reader.ReadFile(reader.Where("strings", "file"), name, kMaxStringsFile, &contents)) {
    return false;
  }
  manifest->stringsPath = reader.Resolve(name);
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
    if (!Entry(reader, line, reader.Resolve(name) + ":" + std::to_string(lineNumber), manifest)) {
      return false;
    }
  }
  return true;
}

// Inline entries: the raw text after "=", so the table's own escapes pass unchanged.
bool EntriesInline(ManifestReader& reader, Manifest* manifest) {
  GKeyFile* file = reader.file();
  if (!g_key_file_has_group(file, "entries")) {
    return true;
  }
  GStrv keys(g_key_file_get_keys(file, "entries", nullptr, nullptr));
  for (char** key = keys.get(); key != nullptr && *key != nullptr; ++key) {
    GText value(g_key_file_get_value(file, "entries", *key, nullptr));
    const std::string entry = std::string(*key) + "=" + (value ? value.get() : "");
    if (!Entry(reader, entry, reader.Where("entries", *key), manifest)) {
      return false;
    }
  }
  return true;
}

bool Picture(ManifestReader& reader, const char* fileKey, const char* nameKey,
             PictureSource* picture) {
  picture->where = reader.Where("pictures", fileKey);
  std::string file;
  if (!reader.Text("pictures", fileKey, &file)) {
    return false;
  }
  if (file.empty()) {
    return reader.MacRoman("pictures", nameKey, kMaxNarrowText, &picture->name);
  }
  std::string contents;
  if (!reader.ReadFile(picture->where, file, kMaxPictureFile, &contents)) {
    return false;
  }
  picture->bytes.assign(contents.begin(), contents.end());
  picture->path = reader.Resolve(file);
  if (reader.Has("pictures", nameKey)) {
    return reader.MacRoman("pictures", nameKey, kMaxNarrowText, &picture->name);
  }
  const GText base(g_path_get_basename(file.c_str()));
  return reader.ToMacRoman(base.get(), picture->where,
                           std::string("[pictures] ") + fileKey + " file name", kMaxNarrowText,
                           &picture->name);
}

// A misspelt key would otherwise be dropped without a word.
bool CheckKnownKeys(ManifestReader& reader) {
  GKeyFile* file = reader.file();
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

bool ReadProduct(ManifestReader& reader, Manifest* manifest) {
  return reader.Flag("product", "launch_at_once", &manifest->launchAtOnce) &&
         reader.Utf16("product", "name", &manifest->productName) &&
         reader.Utf16("product", "link_url", &manifest->linkUrl) &&
         reader.Utf16("product", "subscribe_url", &manifest->subscribeUrl) &&
         reader.Utf16("product", "tell_a_friend_url", &manifest->tellAFriendUrl) &&
         reader.Flag("product", "no_tell_a_friend", &manifest->noTellAFriend);
}

bool ReadStrings(ManifestReader& reader, Manifest* manifest) {
  if (!reader.MacRoman("strings", "name", product::kMaxTableName, &manifest->tableName)) {
    return false;
  }
  std::string file;
  if (!reader.Text("strings", "file", &file)) {
    return false;
  }
  if (!file.empty() && !EntriesFromFile(reader, file, manifest)) {
    return false;
  }
  if (!EntriesInline(reader, manifest)) {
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
  ManifestReader reader(file.get(), folder.get(), *lines, error);
  Manifest manifest;
  manifest.path = path;
  manifest.folder = folder.get();
  manifest.launchAtOnceWhere = lines->Where("product", "launch_at_once");
  manifest.subscribeWhere = lines->Where("product", "subscribe_url");
  manifest.tellAFriendWhere = lines->Where("product", "tell_a_friend_url");
  manifest.stringsWhere = lines->Line("strings", "file") != 0 ? lines->Where("strings", "file")
                                                              : lines->Where("strings", "name");
  if (!CheckKnownKeys(reader) || !ReadProduct(reader, &manifest) ||
      !ReadStrings(reader, &manifest) || !Picture(reader, "lower", "lower_name", &manifest.lower) ||
      !Picture(reader, "upper", "upper_name", &manifest.upper)) {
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
