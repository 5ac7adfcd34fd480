// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ApplicationPath.h"

#include <sys/stat.h>

namespace platform {
namespace {

constexpr std::string_view kBundleSuffix = ".app";

std::string_view WithoutTrailingSlashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') {
    path.remove_suffix(1);
  }
  return path;
}

std::string_view LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    return ".";
  }
  return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) {
    *error = std::move(text);
  }
}

}  // namespace

std::optional<ApplicationAtPath> ResolveApplication(std::string_view rawPath, std::string* error) {
  if (rawPath.empty()) {
    SetError(error, "the path is empty");
    return std::nullopt;
  }
  if (rawPath.find('\0') != std::string_view::npos) {
    SetError(error, "the path holds a NUL byte, so no file has this name");
    return std::nullopt;  // the system would stop reading the name at that byte
  }
  const std::string_view path = WithoutTrailingSlashes(rawPath);
  const std::string_view last = LastComponent(path);
  struct stat info {};
  const bool isFolder = stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  if (!isFolder) {
    // Missing files and files without their execute bit are reported by the start itself.
    return ApplicationAtPath{std::string(path), FolderOf(path), std::string(last)};
  }
  if (last.size() <= kBundleSuffix.size() || !last.ends_with(kBundleSuffix)) {
    SetError(error, "it is a folder, but not an application folder <Name>.app");
    return std::nullopt;
  }
  const std::string name(last.substr(0, last.size() - kBundleSuffix.size()));
  const std::string folder = std::string(path) + "/Contents/MacOS";
  return ApplicationAtPath{folder + "/" + name, folder, name};
}

}  // namespace platform
