// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper's own side of Reaper.h: what the forked reaper runs, for StartUnderReaper's
// reaper and for one that was forked before its program was known (WaitingReaper.h), in a
// process of its own, with statusFd the launcher listens on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Reaper.h"
#include "platform/SignalRelay.h"

namespace platform {

// Everything the forked code needs, made before the fork: after it, in a process that
// may have had other threads, only async-signal-safe calls are allowed, so no allocation.
// Points into the ProgramToStart it was made from, which must outlive it.
struct PreparedProgram {
  const char* executable;
  const char* workingDirectory;
  std::vector<char*> argv;
  std::vector<char*> envp;
  SignalState programSignals;
  int lockFd;
  const char* lockPath;  // null: none
  ReaperSignalRelay relay;
};

PreparedProgram PrepareProgram(const ProgramToStart& program);

// Failure report through the status pipe: the step and its errno, 8 bytes, written at once.
// A pipe closed without one means the program was executed.
struct ReaperFailureReport {
  int32_t step;
  int32_t error;
};

// The life of a reaper StartUnderReaper forked: sets itself up, starts the program, waits
// for the end of the game and its sessions, and ends.
[[noreturn]] void RunReaper(PreparedProgram& p, int statusFd);

// Sets up the process as a reaper (default signal handlers, only statusFd and the standard
// streams open, a subreaper, SIGCHLD and the stop signals blocked) before its program is
// known; 0 or the errno of the step that failed (StartStep::kSubreaper).
int SetUpReaperProcess(int statusFd);

// Then starts program and waits for its end as the reaper StartUnderReaper forks does.
[[noreturn]] void RunSetUpReaperFor(const ProgramToStart& program, int statusFd);

// Reports a failed start on statusFd and ends.
[[noreturn]] void FailReaperStart(int statusFd, StartStep step, int error);

}  // namespace platform
