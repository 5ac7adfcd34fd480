// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/InstalledFiles.h"

#include <sys/stat.h>

#include <vector>

#include "platform/BundlePath.h"

namespace vurpack {

namespace {

// Searches fixed lists of places for the launcher and its interface file. Both Find functions
// build paths from a folder, and FirstFile returns the first that is a regular file. FolderOf cuts
// at the last slash: "/opt/bin/vur" gives "/opt/bin", a bare "vur" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// stat follows links, so a link to a file counts; a folder or a missing path does not.
bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The order of the places is their priority. On failure the error names them all, separated by
// commas.
std::optional<std::string> FirstFile(const std::vector<std::string>& places, const char* what,
                                     std::string* error) {
  for (const std::string& place : places) {
    if (IsRegularFile(place)) return place;
  }
  std::string list;
  for (const std::string& place : places) list += (list.empty() ? "" : ", ") + place;
  *error = std::string("no ") + what + " found (looked at " + list + ")";
  return std::nullopt;
}

std::string ToolFolder() { return FolderOf(platform::ExecutablePath()); }

}  // namespace

std::optional<std::string> FindLauncher(std::string* error) {
  const std::string here = ToolFolder();
  return FirstFile({here + "/vur", here + "/../lib/vur/vur", here + "/../libexec/vur/vur"},
                   "launcher (give one with --launcher)", error);
}

// For a launcher at /usr/lib/vur/vur the third place leads to /usr/share/vur/VUR.ui; for one at
// bin/vur the second leads to share/vur/VUR.ui.
std::optional<std::string> FindInterfaceFile(const std::string& launcher, std::string* error) {
  const std::string beside = FolderOf(launcher);
  const std::string here = ToolFolder();
  return FirstFile({beside + "/VUR.ui", beside + "/../share/vur/VUR.ui",
                    beside + "/../../share/vur/VUR.ui", here + "/../share/vur/VUR.ui"},
                   "interface file VUR.ui (give one with --ui)", error);
}

}  // namespace vurpack
