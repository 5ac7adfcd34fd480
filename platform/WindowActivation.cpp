// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/WindowActivation.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/DisplayBackend.h"
#include "platform/UniqueHandle.h"

namespace platform {
namespace {

// The parent of pid from /proc/<pid>/stat ("pid (comm) state ppid ..."; comm may hold
// spaces and parentheses, so the fields after its last ')' are read); -1 when gone.
pid_t ParentOf(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  char text[1024];
  const ssize_t n = fd.valid() ? read(fd.get(), text, sizeof text - 1) : -1;
  if (n <= 0) return -1;
  text[n] = '\0';
  const std::string_view stat(text, static_cast<size_t>(n));
  const size_t close = stat.rfind(')');
  if (close == std::string_view::npos) return -1;
  char state = 0;
  int parent = -1;
  return std::sscanf(text + close + 1, " %c %d", &state, &parent) == 2 ? parent : -1;
}

bool DescendsFrom(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) return true;
    pid = ParentOf(pid);
  }
  return false;
}

// A 32-bit-format property of window as Xlib hands it out (in longs).
std::vector<unsigned long> LongProperty(Display* display, Window window, const char* name,
                                        Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                         &actualType, &format, &count, &after, &data) == Success &&
      data != nullptr && actualType == type && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

bool ActivateOnX11(GdkDisplay* gdkDisplay, pid_t ancestor) {
  Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
  const Window root = DefaultRootWindow(display);
  gdk_x11_display_error_trap_push(gdkDisplay);  // a window may go while we read it
  Window target = None;
  for (const unsigned long window : LongProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
    const std::vector<unsigned long> pid =
        LongProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (!pid.empty() && DescendsFrom(static_cast<pid_t>(pid[0]), ancestor)) {
      target = window;
      break;
    }
  }
  if (target != None) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked for on the player's behalf, as a pager does
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
  }
  gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
  return target != None;
}

}  // namespace

bool BringForwardWindowOf(pid_t ancestor) {
  if (ancestor <= 1) return false;
  if (gdk_display_get_default() == nullptr && !gdk_init_check(nullptr, nullptr)) return false;
  GdkDisplay* display = gdk_display_get_default();
  if (!IsX11Display(display)) return false;  // Wayland: see the header
  return ActivateOnX11(display, ancestor);
}

}  // namespace platform
