// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/Reaper.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/ReaperChild.h"
#include "platform/WaitingReaper.h"

#include "platform/CloseRange.h"

#include "platform/SignalRelay.h"

namespace platform {
namespace {

// Everything the forked code needs, made before the fork: after it, in a process that
// may have had other threads, only async-signal-safe calls are allowed, so no allocation.
struct Prepared {
  const char* executable;
  const char* workingDirectory;
  std::vector<char*> argv;
  std::vector<char*> envp;
  SignalState programSignals;
  int lockFd;
  const char* lockPath;  // null: none
  ReaperSignalRelay relay;
};

std::vector<char*> PointersTo(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (const std::string& s : strings) {
    pointers.push_back(const_cast<char*>(s.c_str()));  // execve's signature; never written
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Failure report through the status pipe: the step and its errno, 8 bytes, written at once.
struct Report {
  int32_t step;
  int32_t error;
};

void SendFailure(int fd, StartStep step, int error) {
  const Report report{static_cast<int32_t>(step), static_cast<int32_t>(error)};
  while (write(fd, &report, sizeof report) < 0 && errno == EINTR) {
  }
}

// Handlers belong to the launcher's code; the reaper gets the defaults. Ignored signals
// stay ignored, except SIGCHLD, which the reaper needs. The signals it waits for stay blocked.
void ResetSignals(const sigset_t& reaperMask) {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction current {};
    if (sig == SIGKILL || sig == SIGSTOP || sigaction(sig, nullptr, &current) != 0) {
      continue;
    }
    const bool ignored = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
    const bool isDefault = !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
    if (sig == SIGCHLD || (!ignored && !isDefault)) {
      sigaction(sig, &defaults, nullptr);
    }
  }
  sigprocmask(SIG_SETMASK, &reaperMask, nullptr);
}

// The program starts with the signal state the launcher was started with, whatever the
// toolkit did to the launcher since (it ignores SIGPIPE, for one).
void GiveProgramSignals(const SignalState& state) {
  struct sigaction action {};
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sig == SIGKILL || sig == SIGSTOP) continue;
    action.sa_handler = sigismember(&state.ignored, sig) == 1 ? SIG_IGN : SIG_DFL;
    sigaction(sig, &action, nullptr);
  }
  sigprocmask(SIG_SETMASK, &state.blocked, nullptr);
}

// The reaper holds nothing of the launcher's but the standard streams, its status pipe, the
// lock it was given and its end of the signal relay.
void CloseInheritedFiles(int keepA, int keepB, int keepC) {
  int keeps[] = {keepA, keepB, keepC};
  for (int i = 0; i < 3; ++i) {  // sorted, without allocating
    for (int j = i + 1; j < 3; ++j) {
      if (keeps[j] < keeps[i]) {
        const int t = keeps[i];
        keeps[i] = keeps[j];
        keeps[j] = t;
      }
    }
  }
  unsigned from = 3;
  for (const int keep : keeps) {
    if (keep < static_cast<int>(from)) continue;
    if (static_cast<unsigned>(keep) > from) CloseRange(from, static_cast<unsigned>(keep) - 1);
    from = static_cast<unsigned>(keep) + 1;
  }
  CloseRange(from, UINT_MAX);
}

// Tells whoever finds the lock taken which process holds it: the pid in decimal.
void WritePidInto(int fd) {
  char digits[16];
  size_t n = sizeof digits;
  for (unsigned long pid = static_cast<unsigned long>(getpid()); n > 0;) {
    digits[--n] = static_cast<char>('0' + pid % 10);
    pid /= 10;
    if (pid == 0) break;
  }
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd, digits + n, sizeof digits - n, 0);
  }
}

[[noreturn]] void RunProgram(const Prepared& p, int statusFd) {
  GiveProgramSignals(p.programSignals);
  if (p.lockFd >= 0) close(p.lockFd);
  if (chdir(p.workingDirectory) != 0) {
    SendFailure(statusFd, StartStep::kChangeDirectory, errno);
    _exit(127);
  }
  execve(p.executable, p.argv.data(), p.envp.data());  // the status pipe closes on success
  SendFailure(statusFd, StartStep::kExec, errno);
  _exit(127);
}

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

// Waits, without polling, until the program and every process of its sessions have ended.
// SIGCHLD is blocked and taken with sigtimedwait, so no end is missed between two looks;
// the stop signals to pass on to the game are taken in the same wait.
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

// What the reaper blocks from its first steps and takes in its wait: SIGCHLD, so no end of
// a child can slip past, and the relay's signals, so no stop signal can end it before it
// takes them (a reaper without a relay takes them and lets the game have its own share).
sigset_t WaitedSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGCHLD);
  ReaperSignalRelay::AddSignals(&set);
  return set;
}

// The reaper's own state, whatever the program: default handlers, nothing of the
// launcher's open but keepA, keepB and keepC (and the standard streams), a subreaper, the
// waited signals blocked. 0 or the errno of making it a subreaper.
int SetUpReaper(int keepA, int keepB, int keepC) {
  ResetSignals(WaitedSignals());
  CloseInheritedFiles(keepA, keepB, keepC);
  if (prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) return errno;
  return 0;
}

// The reaper's work once it is set up: the program's start, then its end and its session's.
[[noreturn]] void StartAndReap(Prepared& p, int statusFd) {
  if (p.lockFd >= 0) WritePidInto(p.lockFd);
  p.relay.Listen();
  // vfork: the program's process borrows the reaper's memory until its exec instead of
  // copying a launcher-sized address space, which was most of the time from Play to the
  // game. The child only makes system calls on its own copy of the signal table, files and
  // folder, then execs or exits.
  const pid_t program = vfork();
  if (program < 0) {
    SendFailure(statusFd, StartStep::kForkProgram, errno);
    _exit(127);
  }
  if (program == 0) {
    RunProgram(p, statusFd);
  }
  close(statusFd);
  AwaitGameEnd(program, WaitedSignals(), &p.relay);
  // Removed while still held, so nobody can take a lock on a file that is about to go.
  if (p.lockPath != nullptr) unlink(p.lockPath);
  _exit(0);
}

[[noreturn]] void RunReaper(Prepared& p, int statusFd) {
  const int subreaperError = SetUpReaper(statusFd, p.lockFd, p.relay.fd());
  if (subreaperError != 0) {
    SendFailure(statusFd, StartStep::kSubreaper, subreaperError);
    _exit(127);
  }
  StartAndReap(p, statusFd);
}

// Blocks until the program has been executed (every write end closed: EOF) or a step
// reported its failure.
ReaperStart AwaitStart(pid_t reaper, int statusFd) {
  Report report{};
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

Prepared Prepare(const ProgramToStart& program) {
  Prepared p{program.executable.c_str(),
             program.workingDirectory.c_str(),
             PointersTo(program.arguments),
             PointersTo(program.environment),
             program.signals,
             program.lockFd,
             program.lockPath.empty() ? nullptr : program.lockPath.c_str(),
             ReaperSignalRelay(program.relayFd)};
  if (program.arguments.empty()) {
    p.argv.insert(p.argv.begin(), const_cast<char*>(p.executable));
  }
  return p;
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

int SetUpReaperProcess(int statusFd) { return SetUpReaper(statusFd, -1, -1); }

[[noreturn]] void RunSetUpReaperFor(const ProgramToStart& program, int statusFd) {
  Prepared p = Prepare(program);
  StartAndReap(p, statusFd);
}

[[noreturn]] void FailReaperStart(int statusFd, StartStep step, int error) {
  SendFailure(statusFd, step, error);
  _exit(127);
}

ReaperStart StartUnderReaper(const ProgramToStart& program) {
  ReaperStart handed;
  if (HandToWaitingReaper(program, &handed)) return handed;
  Prepared p = Prepare(program);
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
