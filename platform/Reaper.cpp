#include "platform/Reaper.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

namespace platform {
namespace {

// Everything the forked code needs, made before the fork: after it, in a process that
// may have had other threads, only async-signal-safe calls are allowed, so no allocation.
struct Prepared {
  const char* executable;
  const char* workingDirectory;
  std::vector<char*> argv;
  std::vector<char*> envp;
  sigset_t emptyMask;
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

// Handlers belong to the launcher's code; the reaper and the program get the defaults.
// Ignored signals stay ignored, as across any exec, except SIGCHLD, which the reaper needs.
void ResetSignals(const sigset_t& emptyMask) {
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
  sigprocmask(SIG_SETMASK, &emptyMask, nullptr);
}

// The reaper holds nothing of the launcher's but the standard streams and its status pipe.
void CloseInheritedFiles(int keep) {
  if (keep > 3) {
    close_range(3, static_cast<unsigned>(keep) - 1, 0);
  }
  close_range(static_cast<unsigned>(keep < 3 ? 3 : keep + 1), UINT_MAX, 0);
}

[[noreturn]] void RunProgram(const Prepared& p, int statusFd) {
  if (chdir(p.workingDirectory) != 0) {
    SendFailure(statusFd, StartStep::kChangeDirectory, errno);
    _exit(127);
  }
  execve(p.executable, p.argv.data(), p.envp.data());  // the status pipe closes on success
  SendFailure(statusFd, StartStep::kExec, errno);
  _exit(127);
}

[[noreturn]] void RunReaper(const Prepared& p, int statusFd) {
  ResetSignals(p.emptyMask);
  CloseInheritedFiles(statusFd);
  if (prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0) {
    SendFailure(statusFd, StartStep::kSubreaper, errno);
    _exit(127);
  }
  const pid_t program = fork();
  if (program < 0) {
    SendFailure(statusFd, StartStep::kForkProgram, errno);
    _exit(127);
  }
  if (program == 0) {
    RunProgram(p, statusFd);
  }
  close(statusFd);
  // Orphans of the program are re-parented to us before their parent can be collected,
  // so "no children left" means the program and everything it left behind have ended.
  for (;;) {
    const pid_t ended = waitpid(-1, nullptr, 0);
    if (ended < 0 && errno != EINTR) {
      _exit(0);
    }
  }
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
  return ReaperStart{-1, known ? static_cast<StartStep>(report.step) : StartStep::kExec, report.error};
}

}  // namespace

ReaperStart StartUnderReaper(const ProgramToStart& program) {
  Prepared p{program.executable.c_str(), program.workingDirectory.c_str(),
             PointersTo(program.arguments), PointersTo(program.environment), {}};
  sigemptyset(&p.emptyMask);
  if (program.arguments.empty()) {
    p.argv.insert(p.argv.begin(), const_cast<char*>(p.executable));
  }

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
