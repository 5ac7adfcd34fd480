// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Cursors in any other X11 game (raylib, GLFW, Godot, Unity, plain Xlib; also under
// XWayland): the plug-in opens a connection of its own to the game's display, finds the
// game's windows and sets an ARGB cursor on them, which the X server shows only while the
// pointer is over them. The connection is the plug-in's alone and used only under its own
// lock, so calls may come from any thread.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "pivlet/CursorBackend.h"
#include "pivlet/X11Api.h"

namespace pivlet {

class X11Cursors final : public CursorBackend {
 public:
  // A connection to the display the environment names; null when there is none, or Xlib or
  // Xcursor is not on the system.
  static std::unique_ptr<X11Cursors> Open();
  X11Cursors(const X11Api& api, Display* display);
  X11Cursors(const X11Cursors&) = delete;
  X11Cursors& operator=(const X11Cursors&) = delete;
  ~X11Cursors() override;

  // Looks for the game's windows now; whether it has any.
  bool FindGameWindows();

  NativeCursor Make(GdkPixbuf* image, HotSpot hotSpot) override;
  void Show(NativeCursor cursor) override;
  void Release(NativeCursor cursor) override;
  void Refresh(Rescan rescan) override;

 private:
  void Scan();
  bool IsGameWindow(Window window, Atom pidAtom);
  void Define(Window window);

  const X11Api& m_api;
  std::mutex m_lock;  // every use of m_display
  Display* m_display;
  std::vector<Window> m_windows;  // the game's windows found by the last scan
  NativeCursor m_shown = 0;
  std::chrono::steady_clock::time_point m_scanned;
};

}  // namespace pivlet
