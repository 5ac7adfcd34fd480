// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/BundlePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform {
std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) {
      return {};
    }
    if (static_cast<size_t>(n) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(n));
    }
    buffer.resize(buffer.size() * 2);  // a path has no length limit of ours
  }
}

bool IsOwnExecutable(const std::string& path) {
  struct stat own {
  }, named{};
  if (stat("/proc/self/exe", &own) == 0 && stat(path.c_str(), &named) == 0 &&
      own.st_dev == named.st_dev && own.st_ino == named.st_ino) {
    return true;
  }
  char ownReal[PATH_MAX], namedReal[PATH_MAX];
  return realpath("/proc/self/exe", ownReal) != nullptr &&
         realpath(path.c_str(), namedReal) != nullptr &&
         std::string_view(ownReal) == std::string_view(namedReal);
}

std::optional<std::string> EnclosingBundle(const std::string& executablePath) {
  const size_t slash = executablePath.rfind('/');
  if (slash == std::string::npos) {
    return std::nullopt;
  }
  const std::string_view folder = std::string_view(executablePath).substr(0, slash);
  constexpr std::string_view kMacOS = "/Contents/MacOS";
  if (folder.size() < kMacOS.size() || folder.substr(folder.size() - kMacOS.size()) != kMacOS) {
    return std::nullopt;
  }
  return std::string(folder.substr(0, folder.size() - kMacOS.size()));
}

std::string BundlePathForExecutable(const std::string& executablePath) {
  if (auto bundle = EnclosingBundle(executablePath)) {
    return *bundle;
  }
  const size_t slash = executablePath.rfind('/');
  return slash == std::string::npos ? "." : executablePath.substr(0, slash);
}

const std::string& MainBundlePath() {
  static const std::string path = [] {
    const std::string exe = ExecutablePath();
    return exe.empty() ? std::string() : BundlePathForExecutable(exe);
  }();
  return path;
}

std::string ResourcesPath() { return MainBundlePath() + "/" + kResourcesFolder; }

}  // namespace platform
