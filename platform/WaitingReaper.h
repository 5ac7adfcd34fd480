// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A reaper started before the program is known: main forks it first thing, while the
// launcher is small and has no threads, and Play then only hands it the program over a
// socket (StartUnderReaper does that by itself when one waits), instead of forking the whole
// toolkit-sized launcher at the press. It is the reaper of Reaper.h in every other way.
// A launcher that ends without a game closes the socket, and the waiting reaper ends.
#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/Reaper.h"

namespace platform {

// Parent side.

// Forks the waiting reaper; false (and none waits) when it cannot be.
bool StartWaitingReaper();

struct WaitingReaper {
  pid_t pid = -1;
  int socket = -1;  // the launcher's end: the program goes out, the start's report comes back
};

// The waiting reaper, handed over once; nullopt when none waits.
std::optional<WaitingReaper> TakeWaitingReaper();

// Hands reaper the program (and copies of its lock and its end of the stop-signal relay);
// false when it could not be sent.
bool SendProgram(const WaitingReaper& reaper, const ProgramToStart& program);

// Ends a reaper that waits still, no program handed to it, and collects it.
void DismissWaitingReaper();

// Child side.

// The waiting reaper's life: waits for the program on socket, then is its reaper (reporting
// on the same socket); ends at once when the launcher closes its end first.
[[noreturn]] void AwaitProgram(int socket);

}  // namespace platform
