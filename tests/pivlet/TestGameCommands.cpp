// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tests/pivlet/TestGameCommands.h"

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

// Fetches a plug-in's two entry points and turns text commands into calls through them.
// StartTestGame parses the arguments, then loads the library they name. PluginCommands builds
// handlers that share one path in PluginCall: read the ID, make the call, answer. The library
// handle is never closed, so the function pointers stay valid until the process ends.
bool LoadPlugin(const std::string& path, PluginCalls& calls) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
    return false;
  }
  calls.initializeCursor =
      reinterpret_cast<decltype(calls.initializeCursor)>(dlsym(library, "InitializeCursor"));
  calls.setCurrentCursor =
      reinterpret_cast<decltype(calls.setCurrentCursor)>(dlsym(library, "SetCurrentCursor"));
  return calls.initializeCursor != nullptr && calls.setCurrentCursor != nullptr;
}

namespace {

using testsupport::Say;

// The whole word has to be a decimal number that fits: "12" gives 12 and "-3" gives -3, while
// "12x", "+5", an empty word or an overflowing value gives nullopt.
std::optional<int32_t> IdOf(const std::string& word) {
  int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || word.empty()) {
    return std::nullopt;
  }
  return value;
}

void Refuse(testsupport::CommandLine& in) { Say("error " + in.verb); }

// A call of the plug-in for the ID the command starts with, given the rest of the line.
testsupport::CommandHandler PluginCall(std::function<void(int32_t, const std::string&)> call) {
  return [call](testsupport::CommandLine& in) {
    // The ID is taken first, so that Rest() below holds only what follows it.
    const std::optional<int32_t> id = IdOf(in.Word());
    if (!id) {
      Refuse(in);
      return;
    }
    call(*id, in.Rest());
    // Answered after the call returns, so whoever reads "done" knows the plug-in has finished with
    // it.
    Say("done " + in.verb);
  };
}

}  // namespace

testsupport::CommandTable PluginCommands(const PluginCalls& calls) {
  const PluginCalls* plugin = &calls;
  const auto initialize = [plugin](int32_t id, const std::string& path) {
    plugin->initializeCursor(id, path.c_str());
  };
  const auto choose = [plugin](int32_t id, const std::string&) { plugin->setCurrentCursor(id); };
  return testsupport::CommandTable(
      {
          {"init", PluginCall(initialize)},
          {"set", PluginCall(choose)},
          {"tinit", PluginCall([initialize](int32_t id, const std::string& path) {
             // Joining at once keeps the captured references valid and holds back the answer until
             // the thread's call is over.
             std::thread([&] { initialize(id, path); }).join();
           })},
          {"tset", PluginCall([choose](int32_t id, const std::string& rest) {
             std::thread([&] { choose(id, rest); }).join();
           })},
      },
      Refuse);
}

bool ParseGameOptions(int argc, char** argv, GameOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option short of its values fails the bounds check and lands in extra: a trailing "--lib"
    // leaves library empty, and parsing returns false.
    if (arg == "--lib" && i + 1 < argc) {
      options.library = argv[++i];
    } else if (arg == "--early" && i + 2 < argc) {
      const int32_t id = std::atoi(argv[++i]);
      // Each ++i consumes one value, so "--early 5 a" stores (5, "a") and the loop resumes after
      // "a".
      options.early.emplace_back(id, argv[++i]);
    } else {
      options.extra.push_back(arg);
    }
  }
  return !options.library.empty();
}

bool StartTestGame(int argc, char** argv, GameOptions& options, PluginCalls& calls) {
  return ParseGameOptions(argc, argv, options) && LoadPlugin(options.library, calls);
}

bool HasExtraOption(const GameOptions& options, const std::string& flag) {
  return std::find(options.extra.begin(), options.extra.end(), flag) != options.extra.end();
}
