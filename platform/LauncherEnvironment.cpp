// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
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

std::optional<SignalState>& StartingSignals() {
  static std::optional<SignalState> state;
  return state;
}

// A signal handled at the start (a sanitizer's, say) would be reset by exec: it counts as default.
sigset_t IgnoredNow() {
  sigset_t ignored;
  sigemptyset(&ignored);
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
        current.sa_handler == SIG_IGN) {
      sigaddset(&ignored, sig);
    }
  }
  return ignored;
}

std::string_view NameOf(std::string_view entry) {
  const size_t equals = entry.find('=');
  return equals == std::string_view::npos ? entry : entry.substr(0, equals);
}

}  // namespace

void SetForLauncherOnly(const char* name, const char* value) {
  if (name == nullptr || *name == '\0' ||
      std::string_view(name).find('=') != std::string_view::npos) {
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

void RecordStartingSignals() {
  SignalState state{IgnoredNow(), {}};
  pthread_sigmask(SIG_SETMASK, nullptr, &state.blocked);
  StartingSignals() = state;
}

SignalState SignalsForChildren() {
  if (StartingSignals()) return *StartingSignals();
  SignalState state{IgnoredNow(), {}};
  sigemptyset(&state.blocked);
  return state;
}

}  // namespace platform
