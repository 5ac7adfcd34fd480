// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// A toolkit that keeps one cursor for the game's windows and shows it by itself only while
// the pointer is over them (SDL, the X server): the plug-in makes cursors from slot images
// and chooses one, the toolkit does the rest.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>

#include "pivlet/CursorHeader.h"

namespace pivlet {

// A cursor of the backend's own, as a number; 0 is none.
using NativeCursor = uintptr_t;

class CursorBackend {
 public:
  virtual ~CursorBackend() = default;

  // A cursor from the picture with its hot spot (from the top left, in pixels); 0 when the
  // toolkit cannot make one.
  virtual NativeCursor Make(GdkPixbuf* image, HotSpot hotSpot) = 0;
  // Shows cursor over the game's windows; 0 gives them their own cursor back.
  virtual void Show(NativeCursor cursor) = 0;
  // Lets go of a cursor made by Make that nothing shows any more.
  virtual void Release(NativeCursor cursor) = 0;
  // Looks again for the game's windows (it may have opened new ones): at once, or only when
  // the last look is a while ago (for a call a game may make at every frame).
  enum class Rescan { kNow, kIfStale };
  virtual void Refresh(Rescan) {}
  // Whether the cursors made so far are still good: false once the toolkit has shut down
  // (and freed them itself).
  virtual bool Running() const { return true; }
};

}  // namespace pivlet
