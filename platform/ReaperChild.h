// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper's own side of Reaper.h, for a reaper that was forked before its program was
// known (WaitingReaper.h): in a process of its own, with statusFd the launcher listens on.
#pragma once

#include "platform/Reaper.h"

namespace platform {

// Sets up the process as a reaper (default signal handlers, only statusFd and the standard
// streams open, a subreaper, SIGCHLD and the stop signals blocked) before its program is
// known; 0 or the errno of the step that failed (StartStep::kSubreaper).
int SetUpReaperProcess(int statusFd);

// Then starts program and waits for its end as the reaper StartUnderReaper forks does.
[[noreturn]] void RunSetUpReaperFor(const ProgramToStart& program, int statusFd);

// Reports a failed start on statusFd and ends.
[[noreturn]] void FailReaperStart(int statusFd, StartStep step, int error);

}  // namespace platform
