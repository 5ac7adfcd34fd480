// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/X11Api.h"

#include "pivlet/RuntimeSymbols.h"

namespace pivlet {
namespace {

// Fills one table of function pointers from the system's Xlib, Xcursor and X-Resource libraries,
// looking each name up in its own library.
template <typename Fill>
bool FillFrom(const char* soname, const Fill& fill) {
  void* library = LoadSystemLibrary(soname);
  return library != nullptr &&
         fill([library](const char* name) { return FindInLibrary(library, name); });
}

X11Api* Load() {
  static X11Api api;
  const bool core = FillFrom("libX11.so.6", [](const auto& find) {
    bool complete = true;
// Resolve stands left of the && so that it still runs for the remaining names after one is
// missing.
#define PIVLET_X11_RESOLVE(name) complete = Resolve(api.name, #name, find) && complete;
    PIVLET_XLIB_FUNCTIONS(PIVLET_X11_RESOLVE)
    return complete;
  });
  const bool cursors = FillFrom("libXcursor.so.1", [](const auto& find) {
    bool complete = true;
    PIVLET_XCURSOR_FUNCTIONS(PIVLET_X11_RESOLVE)
    return complete;
  });
  api.hasXRes = FillFrom("libXRes.so.1", [](const auto& find) {
    bool complete = true;
    PIVLET_XRES_FUNCTIONS(PIVLET_X11_RESOLVE)
#undef PIVLET_X11_RESOLVE
    return complete;
  });
  // X-Resource has no say here: its absence only leaves hasXRes false.
  return core && cursors ? &api : nullptr;
}

}  // namespace

const X11Api* LoadX11Api() {
  // A static's initializer runs once even with several threads calling, so a failed load is not
  // retried.
  static const X11Api* const api = Load();
  return api;
}

}  // namespace pivlet
