// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/Preferences.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "platform/UserFolders.h"

namespace platform {

namespace {

constexpr const char* kGroup = "Preferences";
constexpr int kMaxBackups = 1000;
// Far beyond any set of products one player subscribes to; a larger file reads as one we
// cannot read (and is kept aside by the next save).
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
// Each try first clears what stands at the temporary name; only another program planting
// something there again and again makes them run out.
constexpr int kMaxCreateTries = 5;

// Sets *error to "<what> <path>: <why>" from errno; returns false for the caller to pass on.
bool Fail(std::string* error, const char* what, const std::string& path) {
  if (error != nullptr) *error = std::string(what) + " " + path + ": " + g_strerror(errno);
  return false;
}

// Sets *error to "<what> <path>: <why>"; returns false for the caller to pass on.
bool FailBecause(std::string* error, const char* what, const std::string& path,
                 const std::string& why) {
  if (error != nullptr) *error = std::string(what) + " " + path + ": " + why;
  return false;
}

// A folder or file of another user is never written into or replaced: a configuration
// folder that is a link into someone else's (shared, or named relative to wherever we
// were started) would hand them our data, or ours to them.
bool OwnedByUs(const struct stat& info, std::string* error, const char* what,
               const std::string& path) {
  return info.st_uid == geteuid() ||
         FailBecause(error, what, path,
                     "it belongs to another user (uid " + std::to_string(info.st_uid) + ")");
}

enum class LoadResult { kLoaded, kMissing, kUnparsable };

// Only a regular file is read (a FIFO in its place would block), and within a bound.
LoadResult Load(GKeyFile* file, const std::string& path) {
  RegularFileError why = RegularFileError::kNone;
  const std::optional<std::vector<std::byte>> bytes = ReadRegularFile(path, kMaxFileBytes, &why);
  if (!bytes) {
    struct stat info;
    const bool missing =
        why == RegularFileError::kCannotOpen && stat(path.c_str(), &info) != 0 && errno == ENOENT;
    return missing ? LoadResult::kMissing : LoadResult::kUnparsable;
  }
  const auto* text = reinterpret_cast<const char*>(bytes->data());
  return g_key_file_load_from_data(file, text, bytes->size(), G_KEY_FILE_KEEP_COMMENTS, nullptr)
             ? LoadResult::kLoaded
             : LoadResult::kUnparsable;
}

// Moves what stands at path out of the way under a new name beside it, never replacing an
// earlier one: a file we cannot read, or a folder at the temporary name that holds files.
bool KeepAside(const std::string& path, std::string* error) {
  for (int n = 0; n < kMaxBackups; ++n) {
    const std::string backup = path + ".unreadable" + (n == 0 ? "" : "." + std::to_string(n));
    struct stat info;
    if (lstat(backup.c_str(), &info) == 0) {
      continue;
    }
    return rename(path.c_str(), backup.c_str()) == 0 || Fail(error, "cannot move aside", path);
  }
  errno = EEXIST;
  return Fail(error, "cannot move aside", path);
}

// Whatever stands at the temporary name is no save's file now (every save holds the lock):
// a file left by a killed save, or a FIFO, link or folder someone put there. It is removed,
// never opened or followed; a folder that holds files is kept aside instead.
bool ClearTemporary(const std::string& temporary, std::string* error) {
  struct stat info;
  if (lstat(temporary.c_str(), &info) != 0) {
    return errno == ENOENT || Fail(error, "cannot look at", temporary);
  }
  if (!S_ISDIR(info.st_mode)) {
    return unlink(temporary.c_str()) == 0 || errno == ENOENT ||
           Fail(error, "cannot remove", temporary);
  }
  if (rmdir(temporary.c_str()) == 0 || errno == ENOENT) {
    return true;
  }
  if (errno != ENOTEMPTY && errno != EEXIST) {
    return Fail(error, "cannot remove", temporary);
  }
  return KeepAside(temporary, error);
}

// A new file of our own at the temporary name: made by this call, so no FIFO, folder or
// link (symbolic or hard) is ever written through.
FileDescriptor CreateTemporary(const std::string& temporary, std::string* error) {
  for (int tries = 0; tries < kMaxCreateTries; ++tries) {
    FileDescriptor fd(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.valid()) {
      return fd;
    }
    if (errno != EEXIST) {
      Fail(error, "cannot create", temporary);
      return {};
    }
    if (!ClearTemporary(temporary, error)) {
      return {};
    }
  }
  errno = EEXIST;
  Fail(error, "cannot create", temporary);
  return {};
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The file's new contents reach the disk before they replace the old ones, and the rename
// itself reaches it before the call returns: the old file or the new, whole, after a crash.
// A save that fails leaves the old file as it was and removes its temporary file.
bool WriteDurably(const std::string& path, int folder, std::string_view data, std::string* error) {
  const std::string temporary = path + ".new";
  FileDescriptor fd = CreateTemporary(temporary, error);
  if (!fd.valid()) {
    return false;
  }
  const bool written =
      (WriteAll(fd.get(), data) || Fail(error, "cannot write", temporary)) &&
      (fsync(fd.get()) == 0 || Fail(error, "cannot sync", temporary)) &&
      (fd.Close() || Fail(error, "cannot write", temporary)) &&
      (rename(temporary.c_str(), path.c_str()) == 0 || Fail(error, "cannot replace", path));
  if (!written) {
    unlink(temporary.c_str());  // still ours: the lock is held
    return false;
  }
  // A file system that cannot sync a folder (EINVAL) has nothing more to give.
  return fsync(folder) == 0 || errno == EINVAL || Fail(error, "cannot sync", path);
}

// The folder, opened and locked for one save: read, change, write, sync and rename happen
// under it, so saves of other processes at the same time take turns and none is lost.
FileDescriptor LockFolder(const std::string& folder, std::string* error) {
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    Fail(error, "cannot make the folder", folder);
    return {};
  }
  FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) {
    Fail(error, "cannot open the folder", folder);
    return {};
  }
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) {
    Fail(error, "cannot look at the folder", folder);
    return {};
  }
  if (!OwnedByUs(info, error, "will not use the folder", folder)) return {};
  while (flock(fd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      Fail(error, "cannot lock the folder", folder);
      return {};
    }
  }
  return fd;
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
  const std::string config = UserConfigFolder();
  return config.empty() ? std::string() : config + "/vur/preferences";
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

bool SetPreference(std::u16string_view key, std::u16string_view value, std::string* error) {
  const std::string path = PreferencesPath();
  if (path.empty()) {
    return FailBecause(error, "cannot store", "the preferences",
                       "neither XDG_CONFIG_HOME, HOME nor the password database names an "
                       "absolute folder for them");
  }
  const GText folderName(g_path_get_dirname(path.c_str()));
  const FileDescriptor folder = LockFolder(folderName.get(), error);
  if (!folder.valid()) {
    return false;
  }
  // The file itself (or a link in its place), and what a link leads to.
  struct stat info {};
  if ((lstat(path.c_str(), &info) == 0 && !OwnedByUs(info, error, "will not replace", path)) ||
      (stat(path.c_str(), &info) == 0 && !OwnedByUs(info, error, "will not read", path))) {
    return false;
  }
  KeyFile file(g_key_file_new());
  if (Load(file.get(), path) == LoadResult::kUnparsable) {
    file.reset(g_key_file_new());  // drop whatever a partial parse left
    if (!KeepAside(path, error)) {
      return false;  // never destroy a file we could not read
    }
  }
  const std::string stored = EncodePreferenceKey(key);
  g_key_file_set_string(file.get(), kGroup, stored.c_str(), Utf16ToUtf8(value).c_str());
  gsize length = 0;
  const GText data(g_key_file_to_data(file.get(), &length, nullptr));
  return data && WriteDurably(path, folder.get(), std::string_view(data.get(), length), error);
}

}  // namespace platform
