// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Functions of the toolkits the plug-in works with, found while the game runs: the plug-in
// links none of them, so it loads into any game and never pulls a toolkit into one that
// does not use it.
#pragma once

namespace pivlet {

// The function or object of that name the game's process already has (the game linked it,
// or loaded it for everyone to see); null when none.
void* FindInProcess(const char* name);

// The shared library of that soname, loaded for the plug-in alone and never unloaded; null
// when it is not on the system.
void* LoadSystemLibrary(const char* soname);

// name in library; null when it is missing.
void* FindInLibrary(void* library, const char* name);

// Fills *slot with the function found by find (FindInProcess or a library), converted to the
// slot's own pointer type; false when it is missing.
template <typename Function, typename Find>
bool Resolve(Function*& slot, const char* name, const Find& find) {
  void* found = find(name);
  slot = reinterpret_cast<Function*>(found);
  return found != nullptr;
}

}  // namespace pivlet
