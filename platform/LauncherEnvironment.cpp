#include "platform/LauncherEnvironment.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

extern char** environ;

namespace platform {
namespace {

// Name -> value before the launcher first changed it (nullopt: it was not set).
std::map<std::string, std::optional<std::string>, std::less<>>& Originals() {
  static std::map<std::string, std::optional<std::string>, std::less<>> originals;
  return originals;
}

std::string_view NameOf(std::string_view entry) {
  const size_t equals = entry.find('=');
  return equals == std::string_view::npos ? entry : entry.substr(0, equals);
}

}  // namespace

void SetForLauncherOnly(const char* name, const char* value) {
  if (name == nullptr || *name == '\0' || std::string_view(name).find('=') != std::string_view::npos) {
    return;  // not a variable name setenv would accept
  }
  auto& originals = Originals();
  if (originals.find(std::string_view(name)) == originals.end()) {
    const char* before = std::getenv(name);
    originals.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
  }
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

std::vector<std::string> EnvironmentForChildren() {
  const auto& originals = Originals();
  std::vector<std::string> result;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (originals.find(NameOf(*entry)) == originals.end()) {
      result.emplace_back(*entry);
    }
  }
  for (const auto& [name, value] : originals) {
    if (value) {
      result.push_back(name + "=" + *value);
    }
  }
  return result;
}

}  // namespace platform
