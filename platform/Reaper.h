// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Starts a program under a small reaper process of its own. The reaper makes itself a
// child subreaper, so that everything the program leaves behind is handed back to it when
// orphaned; it exits when the program and the processes of the program's own session
// have ended. A helper that detached itself into a session of its own (setsid, a double
// fork) is the program's way of saying it lives on by itself: it is left running and not
// waited for. The launcher then only has to watch one process, the reaper, to learn when
// the game is truly over, and the launcher itself never becomes a subreaper for processes
// it starts otherwise.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/LauncherEnvironment.h"

namespace platform {

struct ProgramToStart {
  std::string executable;                // path given to execve
  std::string workingDirectory;          // the program starts here
  std::vector<std::string> arguments;    // argv, argv[0] included
  std::vector<std::string> environment;  // "NAME=value" entries
  SignalState signals{};                 // ignored and blocked signals it starts with
  // A lock the reaper holds for the program's whole run (close-on-exec, so the program and
  // its helpers never hold it), and its path, removed by the reaper just before it ends.
  // The reaper writes its pid into the file. -1: none.
  int lockFd = -1;
  std::string lockPath;
  // The reaper's end of the launcher's stop-signal relay (platform/SignalRelay.h); -1: none.
  int relayFd = -1;
};

// The step of a start that failed.
enum class StartStep {
  kNone,
  kPipe,
  kForkReaper,
  kSubreaper,
  kForkProgram,
  kChangeDirectory,
  kExec
};

struct ReaperStart {
  pid_t reaper = -1;  // the reaper's pid when the program was started; watch it to learn the end
  StartStep failedStep = StartStep::kNone;
  int error = 0;  // errno of the failed step
  bool Started() const { return failedStep == StartStep::kNone; }
};

// Forks the reaper and returns once the program has been executed or has failed to be.
// On failure the reaper has already ended and been collected: nothing is left to watch.
// On success the caller must collect the reaper (for example with a GLib child watch);
// only the reaper's pid is ever waited for, never "any child".
ReaperStart StartUnderReaper(const ProgramToStart& program);

// Words for a failed step, e.g. "cannot change to the working folder".
const char* DescribeStep(StartStep step);

}  // namespace platform
