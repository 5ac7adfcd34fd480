// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Which toolkit the game's window is made with, found at each call until one is: SDL with
// its video running, then GTK 3, then any X11 window of the process. The answer then stays
// (for SDL, until its video shuts down). A game with none of them gets one line on stderr,
// and the calls only keep what they are given.
//
// Threads: in a GTK game the GTK main loop's rules hold (MainThread.h). In an SDL game the
// thread of the plug-in's first call counts as the game's event-loop thread: calls on it act
// at once, a call from another thread is queued and carried out at the next call from that
// thread, in the order made. On X11 and before any toolkit is found, calls act at once on
// any thread, one at a time.
#pragma once

#include <functional>

#include "pivlet/WindowCursors.h"

namespace pivlet {

// Whether the game has been found to be a GTK 3 game; the calls then take the GTK road.
bool IsGtkGame();

// Carries out call for a game that is not (or not yet known to be) a GTK game, now or, on
// SDL from another thread, later. False, with nothing done, when this call finds that the
// game is a GTK game.
bool CallOutsideGtk(std::function<void(WindowCursors&)> call);

}  // namespace pivlet
