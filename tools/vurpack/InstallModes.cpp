// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/InstallModes.h"

namespace vurpack {

namespace {

namespace fs = std::filesystem;

// Gives a folder tree fixed modes. SetInstallModes walks the tree and SetMode picks one of the two
// constants for each entry: 0644 here, and 0755 for folders and programs. The first failure stops
// the walk, leaving the entries already done with their new modes.
constexpr fs::perms kFile =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kProgram =
    kFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

bool SetMode(const fs::path& path, const fs::file_status& status, std::string* error) {
  fs::perms mode;
  if (fs::is_directory(status)) {
    mode = kProgram;
  } else if (fs::is_regular_file(status)) {
    // Only the owner's bit decides: 0700 becomes 0755, while 0654 becomes 0644.
    const bool program = (status.permissions() & fs::perms::owner_exec) != fs::perms::none;
    mode = program ? kProgram : kFile;
  } else {
    return true;  // a link keeps its target's mode, which is not ours to change
  }
  std::error_code code;
  fs::permissions(path, mode, code);
  if (code) {
    *error = "cannot set the mode of " + path.string() + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace

bool SetInstallModes(const fs::path& root, std::string* error) {
  std::error_code code;
  // The root comes before its contents, and the iterator enters a folder only on the next
  // increment, after its mode is set, so a folder its owner could not read is opened up first.
  if (!SetMode(root, fs::symlink_status(root, code), error)) return false;
  for (fs::recursive_directory_iterator it(root, code), end; !code && it != end;
       it.increment(code)) {
    if (!SetMode(it->path(), it->symlink_status(code), error)) return false;
  }
  if (code) {
    *error = "cannot read " + root.string() + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace vurpack
