// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper's wait for the end of its game (Reaper.h): the program, and the processes of
// the sessions it started and ended in.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include "platform/SignalRelay.h"

namespace platform {

// Waits, without polling, until the program and every process of its sessions have ended.
// SIGCHLD is blocked and taken with sigtimedwait, so no end is missed between two looks;
// the stop signals to pass on to the game are taken in the same wait. waitSet: the signals
// the reaper blocks (SIGCHLD and the relay's); relay: the launcher's stop signals.
void AwaitGameEnd(pid_t program, const sigset_t& waitSet, ReaperSignalRelay* relay);

}  // namespace platform
