// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// What the SDL and Xlib test games share: the plug-in dlopened from --lib, and the commands
// that call it. Each game reads its commands line by line from stdin and answers each with
// one line:
//
//   init ID PATH   InitializeCursor(ID, PATH)                          -> "done init"
//   set ID         SetCurrentCursor(ID)                                -> "done set"
//   tinit ID PATH  the same from a thread of the game's own, joined    -> "done tinit"
//   tset ID        likewise                                            -> "done tset"
//   sync TOKEN     every event so far has been handled                 -> "done sync TOKEN"
//   quit
//
// plus what each game adds. At start a game prints "ready XID X Y W H" once its window is
// on screen (XID 0 where there is none).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ProbeCommands.h"

struct PluginCalls {
  void (*initializeCursor)(int32_t id, const char* path) = nullptr;
  void (*setCurrentCursor)(int32_t id) = nullptr;
};

// The plug-in from the library at path; false (with a line on stderr) when it cannot be had.
bool LoadPlugin(const std::string& path, PluginCalls& calls);

// The table of init, set, tinit and tset, calling the plug-in through calls (which must
// outlive it); a command without its ID, or of a word it does not know, is answered
// "error VERB". A game adds sync, quit and its own commands.
testsupport::CommandTable PluginCommands(const PluginCalls& calls);

// The common options: --lib PATH, --early ID PATH (InitializeCursor before the game's video
// starts); anything else goes to extra.
struct GameOptions {
  std::string library;
  std::vector<std::pair<int32_t, std::string>> early;
  std::vector<std::string> extra;
};
bool ParseGameOptions(int argc, char** argv, GameOptions& options);

// The options parsed and the plug-in loaded; false (with a line on stderr) when either fails.
bool StartTestGame(int argc, char** argv, GameOptions& options, PluginCalls& calls);

// Whether flag is among the options a game adds.
bool HasExtraOption(const GameOptions& options, const std::string& flag);
