#include "platform/BundlePath.h"

#include <unistd.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string ReadSelfExe() {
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

}  // namespace

std::string BundlePathForExecutable(const std::string& executablePath) {
  const size_t slash = executablePath.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  std::string folder = executablePath.substr(0, slash);
  constexpr std::string_view kMacOS = "/Contents/MacOS";
  if (folder.size() >= kMacOS.size() &&
      std::string_view(folder).substr(folder.size() - kMacOS.size()) == kMacOS) {
    return folder.substr(0, folder.size() - kMacOS.size());
  }
  return folder;
}

const std::string& MainBundlePath() {
  static const std::string path = [] {
    const std::string exe = ReadSelfExe();
    return exe.empty() ? std::string() : BundlePathForExecutable(exe);
  }();
  return path;
}

std::string ResourcesPath() { return MainBundlePath() + "/Contents/Resources"; }

}  // namespace platform
