// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper's own process: its signal state, the files it keeps, the subreaper, the lock's
// pid, and the program's start by vfork and execve, before the wait for the game's end
// (ReaperWait.cpp). Everything after the fork is async-signal-safe and allocates nothing;
// what it needs is prepared before the fork (PrepareProgram).
#include "platform/ReaperChild.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "platform/CloseRange.h"
#include "platform/ReaperWait.h"

namespace platform {
namespace {

std::vector<char*> PointersTo(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (const std::string& s : strings) {
    pointers.push_back(const_cast<char*>(s.c_str()));  // execve's signature; never written
  }
  pointers.push_back(nullptr);
  return pointers;
}

void SendFailure(int fd, StartStep step, int error) {
  const ReaperFailureReport report{static_cast<int32_t>(step), static_cast<int32_t>(error)};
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

[[noreturn]] void RunProgram(const PreparedProgram& p, int statusFd) {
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
[[noreturn]] void StartAndReap(PreparedProgram& p, int statusFd) {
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

}  // namespace

PreparedProgram PrepareProgram(const ProgramToStart& program) {
  PreparedProgram p{program.executable.c_str(),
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

[[noreturn]] void RunReaper(PreparedProgram& p, int statusFd) {
  const int subreaperError = SetUpReaper(statusFd, p.lockFd, p.relay.fd());
  if (subreaperError != 0) {
    SendFailure(statusFd, StartStep::kSubreaper, subreaperError);
    _exit(127);
  }
  StartAndReap(p, statusFd);
}

int SetUpReaperProcess(int statusFd) { return SetUpReaper(statusFd, -1, -1); }

[[noreturn]] void RunSetUpReaperFor(const ProgramToStart& program, int statusFd) {
  PreparedProgram p = PrepareProgram(program);
  StartAndReap(p, statusFd);
}

[[noreturn]] void FailReaperStart(int statusFd, StartStep step, int error) {
  SendFailure(statusFd, step, error);
  _exit(127);
}

}  // namespace platform
