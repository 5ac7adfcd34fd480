// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Cursors in an SDL game: SDL colour cursors made from the slot pictures and chosen with
// SDL's own cursor call, so they show wherever SDL draws (X11 and Wayland alike). SDL is the
// game's own copy, found in its process; the plug-in links none.
//
// SDL wants its cursor calls on the thread that runs the game's events. The plug-in cannot
// ask SDL which thread that is, so the caller keeps to it (see the dispatch in Pivlet.cpp).
#pragma once

#include <memory>

#include "pivlet/CursorBackend.h"

namespace pivlet {

// SDL's cursors, when the process has SDL with its video running; null otherwise.
std::unique_ptr<CursorBackend> FindSdlCursors();

}  // namespace pivlet
