// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The reaper forked before the game is known: handed the program, it starts it as a
// reaper forked at the press would (folder, arguments, environment, lock) and reports a
// failed start the same way; dismissed, it ends. The program's bytes survive the trip.
#include "platform/WaitingReaper.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/ReaperRequest.h"

namespace {

std::set<pid_t> Children() {
  // This lists only the children forked by the calling thread, so the reaper has to be started on
  // the thread that asks. A file that cannot be read gives an empty set.
  std::ifstream in("/proc/thread-self/children");
  std::set<pid_t> pids;
  for (pid_t pid = 0; in >> pid;) pids.insert(pid);
  return pids;
}

// The one child StartWaitingReaper added.
pid_t StartOne() {
  // The new pid is found by comparing the children before and after, as the start call returns no
  // pid. With no new child the result stays -1, which the callers' check for a pid above 0
  // catches.
  const std::set<pid_t> before = Children();
  EXPECT_TRUE(platform::StartWaitingReaper());
  pid_t added = -1;
  for (pid_t pid : Children()) {
    if (!before.count(pid)) added = pid;
  }
  return added;
}

std::string Folder() {
  // mkdtemp fills in the X's in place, so the pattern must be a writable array. The calling test
  // removes the folder.
  char name[] = "/tmp/vur-waiting-reaper-XXXXXX";
  return mkdtemp(name);
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

platform::ProgramToStart Shell(const std::string& folder, const std::string& script) {
  platform::ProgramToStart program;
  program.executable = "/bin/sh";
  program.workingDirectory = folder;
  // After "sh -c script" the next word becomes the script's $0, so "game" in the output shows that
  // the arguments arrived in order.
  program.arguments = {"sh", "-c", script, "game"};
  program.environment = {"VUR_WAITING_TEST=handed over", "PATH=/usr/bin:/bin"};
  platform::RecordStartingSignals();
  program.signals = platform::SignalsForChildren();
  return program;
}

TEST(WaitingReaper, StartsTheProgramHandedToItAsItsReaper) {
  const std::string folder = Folder();
  const pid_t waiting = StartOne();
  ASSERT_GT(waiting, 0);
  // Both output files are named relative to the working directory, so they reach the folder only
  // if it was applied. $PPID names the process that started the shell, which must be the waiting
  // reaper. The lock is copied to "held" while the program runs, because it is gone once the
  // reaper ends.
  platform::ProgramToStart program =
      Shell(folder, "echo \"$PPID|$PWD|$0|$VUR_WAITING_TEST\" > out; cat lock > held 2>/dev/null");
  program.lockPath = folder + "/lock";
  const int lock = open(program.lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(lock, 0);
  program.lockFd = lock;
  const platform::ReaperStart start = platform::StartUnderReaper(program);
  close(lock);
  ASSERT_TRUE(start.Started()) << platform::DescribeStep(start.failedStep);
  EXPECT_EQ(start.reaper, waiting);
  int status = -1;
  // The wait has to come before the files are read, since the program runs on after the start call
  // returns. That it succeeds also shows the reaper is a child of this process.
  ASSERT_EQ(waitpid(start.reaper, &status, 0), start.reaper);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(folder + "/out"), std::to_string(waiting) + "|" + folder + "|game|handed over\n");
  EXPECT_EQ(Read(folder + "/held"), std::to_string(waiting));  // the reaper's pid, in the lock
  EXPECT_NE(access(program.lockPath.c_str(), F_OK), 0);        // removed at the end
  std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(WaitingReaper, AFailedStartIsReportedAndNothingIsLeftToWatch) {
  const std::string folder = Folder();
  struct Case {
    std::string executable;
    std::string workingDirectory;
    platform::StartStep step;
    int error;
  } cases[] = {
      {folder + "/no-such-game", folder, platform::StartStep::kExec, ENOENT},
      {"/bin/sh", folder + "/no-such-folder", platform::StartStep::kChangeDirectory, ENOENT},
  };
  // Each case needs a new waiting reaper, because a failed start uses up the one it was handed to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executable + " in " + c.workingDirectory);
    const pid_t waiting = StartOne();
    ASSERT_GT(waiting, 0);
    platform::ProgramToStart program = Shell(folder, "true");
    program.executable = c.executable;
    program.workingDirectory = c.workingDirectory;
    const platform::ReaperStart start = platform::StartUnderReaper(program);
    EXPECT_FALSE(start.Started());
    EXPECT_EQ(start.failedStep, c.step);
    EXPECT_EQ(start.error, c.error);
    // For a child still running, WNOHANG would give 0. The result -1 with ECHILD means there is no
    // such child any more, so the start call itself did the waiting and the caller must not wait
    // again.
    EXPECT_EQ(waitpid(waiting, nullptr, WNOHANG), -1);  // collected already
    EXPECT_EQ(errno, ECHILD);
  }
  std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(WaitingReaper, DismissedItEndsAndAStartForksItsOwnReaperAgain) {
  const pid_t waiting = StartOne();
  ASSERT_GT(waiting, 0);
  platform::DismissWaitingReaper();
  // Signal 0 only asks whether the process exists. One that has ended but was not waited for still
  // exists, so a failure here shows both steps were done.
  EXPECT_EQ(kill(waiting, 0), -1);  // ended and collected
  EXPECT_FALSE(platform::TakeWaitingReaper().has_value());
  const std::string folder = Folder();
  const platform::ReaperStart start = platform::StartUnderReaper(Shell(folder, "true"));
  ASSERT_TRUE(start.Started());
  EXPECT_NE(start.reaper, waiting);
  ASSERT_EQ(waitpid(start.reaper, nullptr, 0), start.reaper);
  std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(ReaperRequest, TheProgramSurvivesTheTripAndCutBytesAreRefused) {
  platform::ProgramToStart program = Shell("/some folder", "echo 'a b'");
  // The length is given because the literal would otherwise stop at its zero byte: 3 + 1 + 6 = 10.
  // An encoding that relied on terminators would lose "inside".
  program.arguments.push_back(std::string("nul\0inside", 10));
  program.environment.push_back("EMPTY=");
  program.lockPath = "/tmp/lock path";
  // Any values other than -1 serve here: they show below that the numbers themselves are not
  // carried over.
  program.lockFd = 7;
  program.relayFd = 8;
  const std::vector<char> bytes = platform::EncodeProgram(program);
  const std::optional<platform::ProgramToStart> back = platform::DecodeProgram(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->executable, program.executable);
  EXPECT_EQ(back->workingDirectory, program.workingDirectory);
  EXPECT_EQ(back->arguments, program.arguments);
  EXPECT_EQ(back->environment, program.environment);
  EXPECT_EQ(back->lockPath, program.lockPath);
  EXPECT_EQ(back->lockFd, -1);  // descriptors travel beside the bytes
  EXPECT_EQ(back->relayFd, -1);
  EXPECT_EQ(std::memcmp(&back->signals, &program.signals, sizeof program.signals), 0);
  // Each shorter prefix, from no bytes to all but one, must be refused, and so must one byte too
  // many. The decoder therefore has to use up exactly the bytes it was given.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(platform::DecodeProgram({bytes.data(), cut}).has_value()) << cut;
  }
  std::vector<char> longer = bytes;
  longer.push_back('x');
  EXPECT_FALSE(platform::DecodeProgram(longer).has_value());
}

}  // namespace
