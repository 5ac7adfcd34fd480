// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/RuntimeSymbols.h"

#include <dlfcn.h>

namespace pivlet {

void* FindInProcess(const char* name) { return dlsym(RTLD_DEFAULT, name); }

void* LoadSystemLibrary(const char* soname) {
  // RTLD_LOCAL: what we load for ourselves never answers the game's own look-ups.
  return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

void* FindInLibrary(void* library, const char* name) {
  return library != nullptr ? dlsym(library, name) : nullptr;
}

}  // namespace pivlet
