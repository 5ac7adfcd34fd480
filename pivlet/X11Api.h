// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The Xlib, Xcursor and X-Resource functions the plug-in calls on its own connection to the
// game's X display, from the system's libraries loaded while the game runs: their types come
// from the headers, their code is never linked.
#pragma once

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>

namespace pivlet {

#define PIVLET_XLIB_FUNCTIONS(X) \
  X(XOpenDisplay)                \
  X(XCloseDisplay)               \
  X(XDefaultRootWindow)          \
  X(XInternAtom)                 \
  X(XQueryTree)                  \
  X(XGetWindowProperty)          \
  X(XFree)                       \
  X(XDefineCursor)               \
  X(XUndefineCursor)             \
  X(XFreeCursor)                 \
  X(XSync)                       \
  X(XSetErrorHandler)

#define PIVLET_XCURSOR_FUNCTIONS(X) \
  X(XcursorImageCreate)             \
  X(XcursorImageDestroy)            \
  X(XcursorImageLoadCursor)

// Without X-Resource only windows that name their process (_NET_WM_PID) are found.
#define PIVLET_XRES_FUNCTIONS(X) \
  X(XResQueryClientIds)          \
  X(XResGetClientPid)            \
  X(XResClientIdsDestroy)

struct X11Api {
#define PIVLET_X11_MEMBER(name) decltype(&::name) name = nullptr;
  PIVLET_XLIB_FUNCTIONS(PIVLET_X11_MEMBER)
  PIVLET_XCURSOR_FUNCTIONS(PIVLET_X11_MEMBER)
  PIVLET_XRES_FUNCTIONS(PIVLET_X11_MEMBER)
#undef PIVLET_X11_MEMBER
  bool hasXRes = false;
};

// The functions, once Xlib and Xcursor are on the system (X-Resource as it may be); null
// when they are not. Loaded on the first call, and the answer kept.
const X11Api* LoadX11Api();

}  // namespace pivlet
