#include "platform/Preferences.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/TextCodec.h"

namespace platform {

namespace {

constexpr const char* kGroup = "Preferences";
constexpr int kMaxBackups = 1000;
constexpr int kMaxOpenTries = 100;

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

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  int get() const { return fd_; }
  // Closes now, for the error close reports (a delayed write error shows only there).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

enum class LoadResult { kLoaded, kMissing, kUnparsable };

LoadResult Load(GKeyFile* file, const std::string& path) {
  // Only a regular file can hold preferences; reading a FIFO in its place would block.
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return LoadResult::kUnparsable;
  }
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

// The one temporary file every save goes through, so a save killed midway leaves only
// this file behind, and the next save takes it over. Opened and locked: a process saving
// at the same time waits, and finds the name free again (a new file) once the first save
// has renamed its file into place. A descriptor of -1 when it cannot be opened.
FileDescriptor OpenTemporary(const std::string& temporary) {
  for (int tries = 0; tries < kMaxOpenTries; ++tries) {
    FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0) {
      // Not ours to write through: whatever stands at the name is no save's file.
      if (errno == ELOOP && unlink(temporary.c_str()) == 0) {
        continue;
      }
      return FileDescriptor(-1);
    }
    while (flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat opened {};
    struct stat named {};
    if (fstat(fd.get(), &opened) != 0) {
      return FileDescriptor(-1);
    }
    if (lstat(temporary.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      return fd;
    }
    // Renamed into place by the save we waited for: start over with a fresh file.
  }
  return FileDescriptor(-1);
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
bool WriteDurably(const std::string& path, std::string_view data) {
  const std::string temporary = path + ".new";
  FileDescriptor fd = OpenTemporary(temporary);
  if (fd.get() < 0) {
    return false;
  }
  // A file taken over keeps its old mode unless told: the preferences are the user's alone.
  if (fchmod(fd.get(), 0600) != 0 || ftruncate(fd.get(), 0) != 0 || !WriteAll(fd.get(), data) ||
      fsync(fd.get()) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());  // still ours: the lock is held until fd is closed
    return false;
  }
  if (!fd.Close()) {
    return false;
  }
  const GText folder(g_path_get_dirname(path.c_str()));
  FileDescriptor dir(open(folder.get(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A file system that cannot sync a folder (EINVAL) has nothing more to give.
  return dir.get() >= 0 && (fsync(dir.get()) == 0 || errno == EINVAL);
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
  gsize length = 0;
  const GText data(g_key_file_to_data(file.get(), &length, nullptr));
  return data && WriteDurably(path, std::string_view(data.get(), length));
}

}  // namespace platform
