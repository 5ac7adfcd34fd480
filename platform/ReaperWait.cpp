// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper's wait for the end of the game: the program and every process of its sessions,
// told apart from helpers that detached themselves; the stop signals the launcher relays
// are passed on to the game in the same wait. Runs in the reaper alone, after its fork:
// nothing here allocates.
#include "platform/ReaperWait.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// The sessions whose processes are part of the game: the one it was started in (the
// reaper's) and the one it was in when it ended, should it have made one of its own.
struct GameSessions {
  pid_t started = -1;
  pid_t ended = -1;
  bool Holds(pid_t session) const {
    return session >= 0 && (session == started || session == ended);
  }
};

// Calls visit for each child of the reaper that runs in one of the game's sessions, until
// a call returns true; false when none did. Every process of the game's sessions that is
// not the program's own is a child of ours: its ancestors up to us are in the game's
// sessions too (a new session is only ever made by a process for itself), and when they
// end it is handed to us. Reads /proc without allocating; when it cannot be read, true.
bool VisitGameSessionChildren(const GameSessions& sessions, bool (*visit)(pid_t, void*),
                              void* context) {
  const int fd = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  char buffer[512];
  pid_t pid = 0;
  bool found = false;
  const auto look = [&](pid_t child) {
    // getsid gives -1 for one that has just gone.
    return sessions.Holds(getsid(child)) && visit(child, context);
  };
  for (ssize_t n = 0; !found && (n = read(fd, buffer, sizeof buffer)) > 0;) {
    for (ssize_t i = 0; i < n && !found; ++i) {
      if (buffer[i] >= '0' && buffer[i] <= '9') {
        pid = pid * 10 + (buffer[i] - '0');
      } else if (pid > 0) {
        found = look(pid);
        pid = 0;
      }
    }
  }
  if (!found && pid > 0) found = look(pid);
  close(fd);
  return found;
}

// Whether a child of the reaper still runs in one of the game's sessions.
bool GameSessionChildLeft(const GameSessions& sessions) {
  return VisitGameSessionChildren(
      sessions, [](pid_t, void*) { return true; }, nullptr);
}

// What the reaper knows of the game while it waits.
struct GameWatch {
  pid_t program = -1;
  bool programEnded = false;
  GameSessions sessions;
};

// What a stop signal passed on to the game needs.
struct PassingOn {
  const GameWatch* watch;
  int signal;
};

// The game's processes that are ours to tell: the program (also when it has made a session
// of its own), and the processes left in its sessions whose parents have gone; the program's
// own children are the program's to tell.
void PassOnToGame(int signal, void* context) {
  PassingOn passing{static_cast<const GameWatch*>(context), signal};
  if (!passing.watch->programEnded) kill(passing.watch->program, signal);
  VisitGameSessionChildren(
      passing.watch->sessions,
      [](pid_t child, void* data) {
        const auto* on = static_cast<const PassingOn*>(data);
        if (child != on->watch->program) kill(child, on->signal);
        return false;
      },
      &passing);
}

// Collects every child that has ended; false once there are no children left at all.
bool CollectEnded(pid_t program, GameSessions* sessions, bool* programEnded) {
  for (;;) {
    siginfo_t info{};
    // WNOWAIT first: the program's session can only be asked while it is not yet collected.
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return false;  // ECHILD
    }
    if (info.si_pid == 0) return true;
    if (info.si_pid == program) {
      sessions->ended = getsid(program);
      *programEnded = true;
    }
    while (waitpid(info.si_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

// After each end, a few more looks in the next second and a half: a helper that is
// detaching itself may still be in the game's session for a moment (between its fork and
// its setsid), and making a session is no event a parent hears of.
constexpr long kRecheckMilliseconds[] = {5, 20, 75, 200, 500, 700};
constexpr int kRechecks =
    static_cast<int>(sizeof kRecheckMilliseconds / sizeof kRecheckMilliseconds[0]);

}  // namespace

void AwaitGameEnd(pid_t program, const sigset_t& waitSet, ReaperSignalRelay* relay) {
  GameWatch watch;
  watch.program = program;
  watch.sessions.started = getsid(0);
  GameSessions& sessions = watch.sessions;
  bool& programEnded = watch.programEnded;
  relay->Take(nullptr, PassOnToGame, &watch);  // what came before the game was there
  int recheck = kRechecks;
  for (;;) {
    if (!CollectEnded(program, &sessions, &programEnded)) return;
    if (programEnded && !GameSessionChildLeft(sessions)) return;
    timespec wait{};
    const bool bounded = programEnded && recheck < kRechecks;
    if (bounded) {
      wait.tv_sec = kRecheckMilliseconds[recheck] / 1000;
      wait.tv_nsec = (kRecheckMilliseconds[recheck] % 1000) * 1000000L;
      ++recheck;
    }
    siginfo_t info{};
    const int got = sigtimedwait(&waitSet, &info, bounded ? &wait : nullptr);
    if (got == SIGCHLD) {
      recheck = 0;
    } else if (got > 0) {
      relay->Take(&info, PassOnToGame, &watch);
    }
  }
}

}  // namespace platform
