// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Bringing a running program's window forward, where the display server lets one program
// do that for another. On X11 the window manager is asked to activate (_NET_ACTIVE_WINDOW)
// the first top-level window whose _NET_WM_PID is the program or a process below it. On
// Wayland no client may raise another client's window unless that client hands it an
// activation token, which a running game has no way to be asked for: nothing is done.
#pragma once

#include <sys/types.h>

namespace platform {

// Activates the window of a process that ancestor started (ancestor itself, its children,
// and processes handed to it as orphans). Opens the display if the toolkit has not; true
// when a window was asked to come forward.
bool BringForwardWindowOf(pid_t ancestor);

}  // namespace platform
