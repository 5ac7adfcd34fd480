// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tests/pivlet/TestGameCommands.h"

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

Command ParseCommand(const std::string& line) {
  Command command;
  std::istringstream words(line);
  words >> command.verb >> command.first;
  std::getline(words >> std::ws, command.rest);
  int32_t value = 0;
  const char* end = command.first.data() + command.first.size();
  const auto [stop, error] = std::from_chars(command.first.data(), end, value);
  if (error == std::errc() && stop == end && !command.first.empty()) {
    command.id = value;
  }
  return command;
}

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

bool RunPluginCommand(const PluginCalls& calls, const Command& command) {
  if (!command.id) {
    return false;
  }
  const int32_t id = *command.id;
  if (command.verb == "init") {
    calls.initializeCursor(id, command.rest.c_str());
  } else if (command.verb == "set") {
    calls.setCurrentCursor(id);
  } else if (command.verb == "tinit") {
    std::thread([&] { calls.initializeCursor(id, command.rest.c_str()); }).join();
  } else if (command.verb == "tset") {
    std::thread([&] { calls.setCurrentCursor(id); }).join();
  } else {
    return false;
  }
  Say("done " + command.verb);
  return true;
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

bool ParseGameOptions(int argc, char** argv, GameOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lib" && i + 1 < argc) {
      options.library = argv[++i];
    } else if (arg == "--early" && i + 2 < argc) {
      const int32_t id = std::atoi(argv[++i]);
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
