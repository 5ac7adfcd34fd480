// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Finds the user's folders from environment variables, with the password database behind HOME.
// AbsoluteOrNothing turns a null, empty or relative path into "", so callers need only test for
// empty to move on to the next choice. Folders are neither created nor checked for existence here.
std::string AbsoluteOrNothing(const char* path) {
  return path != nullptr && path[0] == '/' ? std::string(path) : std::string();
}

std::string PasswordDatabaseHome() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no size to suggest; 16384 bytes are the start then.
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  for (;;) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    const int result = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    // ERANGE means the entry did not fit: the buffer doubles until it holds 1 MiB.
    if (result == ERANGE && buffer.size() < 1024 * 1024) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    // pw_dir points into buffer, so it is copied out before buffer goes. An unknown user gives
    // result 0 and a null found.
    return result == 0 && found != nullptr ? AbsoluteOrNothing(found->pw_dir) : std::string();
  }
}

// $variable when absolute, else <home>/<underHome>.
std::string BaseFolder(const char* variable, const char* underHome) {
  std::string folder = AbsoluteOrNothing(std::getenv(variable));
  if (!folder.empty()) return folder;
  const std::string home = UserHomeFolder();
  return home.empty() ? std::string() : home + "/" + underHome;
}

}  // namespace

std::string UserHomeFolder() {
  std::string home = AbsoluteOrNothing(std::getenv("HOME"));
  return home.empty() ? PasswordDatabaseHome() : home;
}

std::string UserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserRuntimeFolder() {
  std::string runtime = AbsoluteOrNothing(std::getenv("XDG_RUNTIME_DIR"));
  return runtime.empty() ? BaseFolder("XDG_CACHE_HOME", ".cache") : runtime;
}

}  // namespace platform
