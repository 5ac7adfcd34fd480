// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The launcher's side of a start under a reaper: the program handed to the reaper that
// waits, or a reaper forked for it, and the start's outcome read from the status pipe. The
// reaper's own side is ReaperChild.cpp.
#include "platform/Reaper.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/ReaperChild.h"
#include "platform/WaitingReaper.h"

namespace platform {
namespace {

// Blocks until the program has been executed (every write end closed: EOF) or a step
// reported its failure.
ReaperStart AwaitStart(pid_t reaper, int statusFd) {
  ReaperFailureReport report{};
  size_t got = 0;
  while (got < sizeof report) {
    const ssize_t n = read(statusFd, reinterpret_cast<char*>(&report) + got, sizeof report - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    got += static_cast<size_t>(n);
  }
  close(statusFd);
  if (got < sizeof report) {
    return ReaperStart{reaper, StartStep::kNone, 0};
  }
  // The reaper ends by itself right after a failure; collect exactly that pid.
  while (waitpid(reaper, nullptr, 0) < 0 && errno == EINTR) {
  }
  const bool known = report.step > static_cast<int32_t>(StartStep::kNone) &&
                     report.step <= static_cast<int32_t>(StartStep::kExec);
  return ReaperStart{-1, known ? static_cast<StartStep>(report.step) : StartStep::kExec,
                     report.error};
}

// A reaper forked early waits for the program: handing it over spares the fork of the
// launcher as it is now. False when none waits or it cannot take the program any more.
bool HandToWaitingReaper(const ProgramToStart& program, ReaperStart* start) {
  const std::optional<WaitingReaper> waiting = TakeWaitingReaper();
  if (!waiting) return false;
  if (SendProgram(*waiting, program)) {
    *start = AwaitStart(waiting->pid, waiting->socket);
    return true;
  }
  close(waiting->socket);
  while (waitpid(waiting->pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  return false;
}

}  // namespace

ReaperStart StartUnderReaper(const ProgramToStart& program) {
  ReaperStart handed;
  if (HandToWaitingReaper(program, &handed)) return handed;
  PreparedProgram p = PrepareProgram(program);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return ReaperStart{-1, StartStep::kPipe, errno};
  }
  const pid_t reaper = fork();
  if (reaper < 0) {
    const int error = errno;
    close(fds[0]);
    close(fds[1]);
    return ReaperStart{-1, StartStep::kForkReaper, error};
  }
  if (reaper == 0) {
    close(fds[0]);
    RunReaper(p, fds[1]);
  }
  close(fds[1]);
  return AwaitStart(reaper, fds[0]);
}

const char* DescribeStep(StartStep step) {
  switch (step) {
    case StartStep::kNone: return "started";
    case StartStep::kPipe: return "cannot make a status pipe";
    case StartStep::kForkReaper: return "cannot start the watching process";
    case StartStep::kSubreaper: return "cannot make the watching process a subreaper";
    case StartStep::kForkProgram: return "cannot start a process for the program";
    case StartStep::kChangeDirectory: return "cannot change to the working folder";
    case StartStep::kExec: return "cannot execute";
  }
  return "cannot start";
}

}  // namespace platform
