// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/X11Cursors.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "pivlet/CursorImage.h"
#include "pivlet/SlotImage.h"

namespace pivlet {
namespace {

// How old a scan may be before a SetCurrentCursor looks again: games may choose a cursor at
// every frame, and a scan asks the server about every top-level window.
constexpr std::chrono::milliseconds kStaleScan{500};

// Errors on our own connection (a window the game destroyed a moment ago) are expected and
// dropped; errors on the game's connections go to the handler that was there before.
Display* g_trappedDisplay = nullptr;
XErrorHandler g_previousHandler = nullptr;

int DropOurErrors(Display* display, XErrorEvent* error) {
  if (display == g_trappedDisplay || g_previousHandler == nullptr) {
    return 0;
  }
  return g_previousHandler(display, error);
}

// Xlib has one error handler per process, so ours is in place only while we wait for the
// server's answers to our own requests.
class ErrorTrap {
 public:
  ErrorTrap(const X11Api& api, Display* display) : m_api(api), m_display(display) {
    g_trappedDisplay = display;
    g_previousHandler = m_api.XSetErrorHandler(&DropOurErrors);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap() {
    m_api.XSync(m_display, False);
    m_api.XSetErrorHandler(g_previousHandler);
    g_trappedDisplay = nullptr;
  }

 private:
  const X11Api& m_api;
  Display* m_display;
};

template <typename T, typename Free>
struct XHeld {
  T* data = nullptr;
  Free free;
  ~XHeld() {
    if (data != nullptr) {
      free(data);
    }
  }
};

}  // namespace

std::unique_ptr<X11Cursors> X11Cursors::Open() {
  const X11Api* api = LoadX11Api();
  if (api == nullptr) {
    return nullptr;
  }
  Display* display = api->XOpenDisplay(nullptr);
  if (display == nullptr) {
    return nullptr;
  }
  return std::make_unique<X11Cursors>(*api, display);
}

X11Cursors::X11Cursors(const X11Api& api, Display* display) : m_api(api), m_display(display) {}

X11Cursors::~X11Cursors() { m_api.XCloseDisplay(m_display); }

bool X11Cursors::FindGameWindows() {
  const std::lock_guard<std::mutex> lock(m_lock);
  Scan();
  return !m_windows.empty();
}

NativeCursor X11Cursors::Make(GdkPixbuf* image, HotSpot hotSpot) {
  const std::vector<uint32_t> pixels = ArgbPixels(image, Alpha::kPremultiplied);
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  if (pixels.empty()) {
    return 0;
  }
  XcursorImage* picture = m_api.XcursorImageCreate(width, height);
  if (picture == nullptr) {
    return 0;
  }
  const HotSpot inside = ClampHotSpot(hotSpot, width, height);
  picture->xhot = inside.x;
  picture->yhot = inside.y;
  std::copy(pixels.begin(), pixels.end(), picture->pixels);
  Cursor cursor = None;
  {
    const std::lock_guard<std::mutex> lock(m_lock);
    const ErrorTrap trap(m_api, m_display);
    cursor = m_api.XcursorImageLoadCursor(m_display, picture);
  }
  m_api.XcursorImageDestroy(picture);
  return static_cast<NativeCursor>(cursor);
}

void X11Cursors::Show(NativeCursor cursor) {
  const std::lock_guard<std::mutex> lock(m_lock);
  m_shown = cursor;
  const ErrorTrap trap(m_api, m_display);
  for (const Window window : m_windows) {
    Define(window);
  }
}

void X11Cursors::Release(NativeCursor cursor) {
  const std::lock_guard<std::mutex> lock(m_lock);
  const ErrorTrap trap(m_api, m_display);
  m_api.XFreeCursor(m_display, static_cast<Cursor>(cursor));
}

void X11Cursors::Refresh(Rescan rescan) {
  const std::lock_guard<std::mutex> lock(m_lock);
  if (rescan == Rescan::kIfStale && std::chrono::steady_clock::now() - m_scanned < kStaleScan) {
    return;
  }
  Scan();
}

// The game's windows are the top-level ones of this process: directly below the root, or,
// under a window manager that frames them, one level further down. A window that shows up
// for the first time gets the cursor now shown; one found while none of ours shows keeps
// whatever cursor the game gave it.
void X11Cursors::Scan() {
  m_scanned = std::chrono::steady_clock::now();
  const ErrorTrap trap(m_api, m_display);
  const Atom pidAtom = m_api.XInternAtom(m_display, "_NET_WM_PID", False);
  std::vector<Window> found;
  const auto children = [&](Window parent) {
    Window root = None;
    Window parentOfParent = None;
    XHeld<Window, decltype(m_api.XFree)> list{nullptr, m_api.XFree};
    unsigned int count = 0;
    if (m_api.XQueryTree(m_display, parent, &root, &parentOfParent, &list.data, &count) == 0 ||
        list.data == nullptr) {
      return std::vector<Window>();
    }
    return std::vector<Window>(list.data, list.data + count);
  };
  for (const Window top : children(m_api.XDefaultRootWindow(m_display))) {
    if (IsGameWindow(top, pidAtom)) {
      found.push_back(top);
      continue;
    }
    for (const Window inner : children(top)) {
      if (IsGameWindow(inner, pidAtom)) {
        found.push_back(inner);
      }
    }
  }
  for (const Window window : found) {
    if (m_shown != 0 && std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end()) {
      Define(window);
    }
  }
  m_windows = std::move(found);
}

// A window that names its process is ours when it names this one; one that names none (a
// plain Xlib window) is ours when the server says our process made it.
bool X11Cursors::IsGameWindow(Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  XHeld<unsigned char, decltype(m_api.XFree)> value{nullptr, m_api.XFree};
  if (m_api.XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &value.data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 1 && value.data != nullptr) {
    // Xlib hands 32-bit items back as longs.
    return *reinterpret_cast<const unsigned long*>(value.data) ==
           static_cast<unsigned long>(getpid());
  }
  if (!m_api.hasXRes) {
    return false;
  }
  XResClientIdSpec spec{window, kXResClientIdPidMask};
  long idCount = 0;
  XResClientIdValue* ids = nullptr;
  if (m_api.XResQueryClientIds(m_display, 1, &spec, &idCount, &ids) != Success) {
    return false;
  }
  bool ours = false;
  for (long i = 0; i < idCount; ++i) {
    ours = ours || m_api.XResGetClientPid(&ids[i]) == getpid();
  }
  m_api.XResClientIdsDestroy(idCount, ids);
  return ours;
}

void X11Cursors::Define(Window window) {
  if (m_shown != 0) {
    m_api.XDefineCursor(m_display, window, static_cast<Cursor>(m_shown));
  } else {
    m_api.XUndefineCursor(m_display, window);
  }
}

}  // namespace pivlet
