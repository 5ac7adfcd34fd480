// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The Xlib, Xcursor and X-Resource functions the plug-in calls on its own connection to the
// game's X display, from the system's libraries loaded while the game runs: their types come
// from the headers, their code is never linked.
#pragma once

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <sys/types.h>

namespace pivlet {

// The X-Resource client-id query's types as libXRes.so.1 has them (X-Resource 1.2, stable
// since 2011), declared here so that building the plug-in needs no X-Resource headers.
struct XResClientIdSpec {
  XID client;
  unsigned int mask;
};
struct XResClientIdValue {
  XResClientIdSpec spec;
  long length;
  void* value;
};
inline constexpr unsigned int kXResClientIdPidMask = 1U << 1;
using XResQueryClientIdsFn = Status (*)(Display* display, long specCount, XResClientIdSpec* specs,
                                        long* idCount, XResClientIdValue** ids);
using XResGetClientPidFn = pid_t (*)(XResClientIdValue* id);
using XResClientIdsDestroyFn = void (*)(long idCount, XResClientIdValue* ids);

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
#undef PIVLET_X11_MEMBER
  XResQueryClientIdsFn XResQueryClientIds = nullptr;
  XResGetClientPidFn XResGetClientPid = nullptr;
  XResClientIdsDestroyFn XResClientIdsDestroy = nullptr;
  bool hasXRes = false;
};

// The functions, once Xlib and Xcursor are on the system (X-Resource as it may be); null
// when they are not. Loaded on the first call, and the answer kept.
const X11Api* LoadX11Api();

}  // namespace pivlet
