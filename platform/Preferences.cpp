#include "platform/Preferences.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cstdio>
#include <memory>

#include "platform/TextCodec.h"

namespace platform {

namespace {

constexpr const char* kGroup = "Preferences";
constexpr int kMaxBackups = 1000;

struct KeyFileDeleter {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileDeleter>;

struct ErrorDeleter {
  void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorDeleter>;

struct CharDeleter {
  void operator()(char* text) const { g_free(text); }
};
using GText = std::unique_ptr<char, CharDeleter>;

enum class LoadResult { kLoaded, kMissing, kUnparsable };

LoadResult Load(GKeyFile* file, const std::string& path) {
  GError* raw = nullptr;
  if (g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_KEEP_COMMENTS, &raw)) {
    return LoadResult::kLoaded;
  }
  const Error error(raw);
  if (error && error->domain == G_FILE_ERROR && error->code == G_FILE_ERROR_NOENT) {
    return LoadResult::kMissing;
  }
  return LoadResult::kUnparsable;
}

// Moves a file we cannot read out of the way without ever replacing an earlier one.
bool KeepAside(const std::string& path) {
  for (int n = 0; n < kMaxBackups; ++n) {
    const std::string backup = path + ".unreadable" + (n == 0 ? "" : "." + std::to_string(n));
    if (g_file_test(backup.c_str(), G_FILE_TEST_EXISTS)) {
      continue;
    }
    return g_rename(path.c_str(), backup.c_str()) == 0;
  }
  return false;
}

bool IsPlain(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-' || unit == u'.';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

}  // namespace

std::string PreferencesPath() {
  return std::string(g_get_user_config_dir()) + "/vur/preferences";
}

std::string EncodePreferenceKey(std::u16string_view key) {
  if (key.empty()) {
    return "%";
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stored;
  for (char16_t unit : key) {
    if (IsPlain(unit)) {
      stored.push_back(static_cast<char>(unit));
      continue;
    }
    stored.push_back('%');
    for (int shift = 12; shift >= 0; shift -= 4) {
      stored.push_back(kHex[(unit >> shift) & 0xF]);
    }
  }
  return stored;
}

std::optional<std::u16string> DecodePreferenceKey(std::string_view stored) {
  if (stored == "%") {
    return std::u16string();
  }
  if (stored.empty()) {
    return std::nullopt;
  }
  std::u16string key;
  for (size_t i = 0; i < stored.size();) {
    const char c = stored[i];
    if (c != '%') {
      if (!IsPlain(static_cast<unsigned char>(c))) {
        return std::nullopt;
      }
      key.push_back(static_cast<char16_t>(c));
      ++i;
      continue;
    }
    if (i + 5 > stored.size()) {
      return std::nullopt;
    }
    unsigned unit = 0;
    for (size_t d = 1; d <= 4; ++d) {
      const int value = HexValue(stored[i + d]);
      if (value < 0) {
        return std::nullopt;
      }
      unit = unit * 16 + static_cast<unsigned>(value);
    }
    key.push_back(static_cast<char16_t>(unit));
    i += 5;
  }
  return key;
}

std::optional<std::u16string> GetPreference(std::u16string_view key) {
  KeyFile file(g_key_file_new());
  if (Load(file.get(), PreferencesPath()) != LoadResult::kLoaded) {
    return std::nullopt;
  }
  const std::string stored = EncodePreferenceKey(key);
  // get_string undoes the escapes set_string wrote; a hand-edited value with a bad escape
  // is still a stored value, taken as it stands.
  GText value(g_key_file_get_string(file.get(), kGroup, stored.c_str(), nullptr));
  if (!value) {
    value.reset(g_key_file_get_value(file.get(), kGroup, stored.c_str(), nullptr));
  }
  if (!value) {
    return std::nullopt;
  }
  return Utf8ToUtf16(value.get()).value_or(std::u16string());
}

bool HasPreference(std::u16string_view key) {
  KeyFile file(g_key_file_new());
  if (Load(file.get(), PreferencesPath()) != LoadResult::kLoaded) {
    return false;
  }
  const std::string stored = EncodePreferenceKey(key);
  return g_key_file_has_key(file.get(), kGroup, stored.c_str(), nullptr);
}

bool SetPreference(std::u16string_view key, std::u16string_view value) {
  const std::string path = PreferencesPath();
  KeyFile file(g_key_file_new());
  if (Load(file.get(), path) == LoadResult::kUnparsable) {
    file.reset(g_key_file_new());  // drop whatever a partial parse left
    if (!KeepAside(path)) {
      return false;  // never destroy a file we could not read
    }
  }
  const std::string stored = EncodePreferenceKey(key);
  g_key_file_set_string(file.get(), kGroup, stored.c_str(), Utf16ToUtf8(value).c_str());

  const GText folder(g_path_get_dirname(path.c_str()));
  if (g_mkdir_with_parents(folder.get(), 0700) != 0) {
    return false;
  }
  // A temporary file, synced and renamed over the old one. Durable even for the first write:
  // the key file's own save syncs only a file that exists already.
  gsize length = 0;
  const GText data(g_key_file_to_data(file.get(), &length, nullptr));
  return data && g_file_set_contents_full(path.c_str(), data.get(), static_cast<gssize>(length),
                                          static_cast<GFileSetContentsFlags>(
                                              G_FILE_SET_CONTENTS_CONSISTENT |
                                              G_FILE_SET_CONTENTS_DURABLE),
                                          0666, nullptr);
}

}  // namespace platform
