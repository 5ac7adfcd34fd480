#include "platform/BundlePath.h"

#include <unistd.h>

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

std::string ResourcesPath() { return MainBundlePath() + "/Contents/Resources"; }

}  // namespace platform
