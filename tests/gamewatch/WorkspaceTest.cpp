// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The workspace starting real programs: where and how they run, what their end means
// (the program and everything it left behind), and what a failed start reports.
#include "platform/Workspace.h"

#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/LauncherEnvironment.h"
#include "tests/gamewatch/GameFiles.h"

namespace {

using gamewatch_test::Exists;
using gamewatch_test::Lines;
using gamewatch_test::NoticeCatcher;
using gamewatch_test::ReadFile;
using gamewatch_test::TempFolder;
using gamewatch_test::WriteScript;

// Runs one launch to its notice; the name reported, or "<none>" when the launch failed.
struct LaunchOutcome {
  bool launched = false;
  std::string error;
  std::u16string name;
};

LaunchOutcome LaunchAndWait(const std::string& path) {
  platform::Workspace workspace;
  NoticeCatcher catcher(workspace);
  LaunchOutcome run;
  run.launched = workspace.LaunchApplication(path, &run.error);
  if (run.launched) {
    EXPECT_TRUE(catcher.WaitForNotice()) << "no termination notice for " << path;
    if (!catcher.names.empty()) {
      run.name = catcher.names.front();
    }
  }
  return run;
}

TEST(Workspace, GamesRunInTheFolderOfTheirExecutableAndReportTheirName) {
  TempFolder temp;
  const std::string t = temp.Path();
  const std::string report = "echo \"$(pwd)\" > \"$0.ran\"\n";
  WriteScript(t + "/plain.sh", report);
  WriteScript(t + "/Game.app/Contents/MacOS/Game", report);
  WriteScript(t + "/fails.sh", report + "exit 3\n");
  WriteScript(t + "/killed.sh", report + "kill -KILL $$\n");

  struct Case {
    std::string path, executable, folder;
    std::u16string name;
  };
  const std::vector<Case> cases = {
      {t + "/plain.sh", t + "/plain.sh", t, u"plain.sh"},
      {t + "/Game.app", t + "/Game.app/Contents/MacOS/Game", t + "/Game.app/Contents/MacOS",
       u"Game"},
      {t + "/fails.sh", t + "/fails.sh", t, u"fails.sh"},
      {t + "/killed.sh", t + "/killed.sh", t, u"killed.sh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const LaunchOutcome run = LaunchAndWait(c.path);
    ASSERT_TRUE(run.launched) << run.error;
    EXPECT_EQ(run.name, c.name);
    EXPECT_EQ(ReadFile(c.executable + ".ran"), c.folder + "\n");
  }
}

// Each game leaves a process of its own session behind that writes "last" just before it
// ends; the notice must come after that, never when the game's own process ends.
TEST(Workspace, TheEndIsWhenTheGameAndItsSessionHaveEnded) {
  TempFolder temp;
  const std::string t = temp.Path();
  struct Case {
    std::string name, body;
  };
  const std::vector<Case> cases = {
      {"child.sh", "(sleep 1; echo last > \"$0.last\") &\necho game > \"$0.game\"\n"},
      {"grandchildren.sh",
       "( ( (sleep 1; echo last > \"$0.last\") & ) & )\necho game > \"$0.game\"\nexit 1\n"},
      // A bootstrapper: starts the real game in its own session and exits at once.
      {"bootstrapper.sh",
       "sh -c 'echo game > \"$0.game\"; sleep 1; echo last > \"$0.last\"' \"$0\" &\n"},
      // The game makes a session of its own: what it starts there is still the game's.
      {"own-session.sh",
       "exec setsid sh -c '(sleep 1; echo last > \"$0.last\") & echo game > \"$0.game\"' \"$0\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t + "/" + c.name;
    WriteScript(path, c.body);
    const LaunchOutcome run = LaunchAndWait(path);
    ASSERT_TRUE(run.launched) << run.error;
    EXPECT_EQ(ReadFile(path + ".game"), "game\n");
    EXPECT_EQ(ReadFile(path + ".last"), "last\n") << "notice came before the last process ended";
  }
}

// A helper that detached itself into a new session lives on by itself: the notice comes
// while it still runs (it waits on a FIFO the test opens only after the notice).
TEST(Workspace, AHelperThatDetachedItselfIsLeftRunningAndNotWaitedFor) {
  TempFolder temp;
  const std::string t = temp.Path();
  struct Case {
    std::string name, body;
  };
  const std::string helper = "read x < \"$0.release\"; echo last > \"$0.last\"";
  const std::vector<Case> cases = {
      {"setsid.sh", "( setsid sh -c '" + helper + "' \"$0\" & )\necho game > \"$0.game\"\n"},
      {"setsid-then-linger.sh",
       "( setsid sh -c '" + helper + "' \"$0\" & )\n(sleep 0.3; echo game > \"$0.game\") &\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t + "/" + c.name;
    WriteScript(path, c.body);
    ASSERT_EQ(mkfifo((path + ".release").c_str(), 0600), 0);
    const LaunchOutcome run = LaunchAndWait(path);
    ASSERT_TRUE(run.launched) << run.error;
    EXPECT_EQ(ReadFile(path + ".game"), "game\n") << "notice came before the game's session ended";
    EXPECT_FALSE(Exists(path + ".last")) << "the notice waited for the detached helper";
    // Blocks until the helper opens it: it is running.
    const int release = open((path + ".release").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(release, 0);
    EXPECT_EQ(write(release, "go\n", 3), 3);
    close(release);
  }
}

// A second launch of a game that runs starts no second copy: it reports the end of the
// copy that runs. The game says it runs through the FIFO .ready and ends when it can read
// a line from the FIFO .release; a second copy would stay blocked on .ready, so neither
// notice would come.
TEST(Workspace, ASecondLaunchOfARunningGameWaitsForThatCopy) {
  TempFolder temp;
  const std::string game = temp.Path() + "/once.sh";
  WriteScript(game,
              "echo started >> \"$0.count\"\necho up > \"$0.ready\"\nread x < \"$0.release\"\n");
  ASSERT_EQ(mkfifo((game + ".ready").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((game + ".release").c_str(), 0600), 0);

  platform::Workspace workspace;
  NoticeCatcher catcher(workspace);
  std::string error;
  ASSERT_TRUE(workspace.LaunchApplication(game, &error)) << error;
  EXPECT_EQ(ReadFile(game + ".ready"), "up\n");  // blocks until the game has started
  ASSERT_TRUE(workspace.LaunchApplication(temp.Path() + "/./once.sh", &error))
      << error;  // another spelling
  EXPECT_TRUE(catcher.names.empty());

  const int release = open((game + ".release").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(release, 0);
  EXPECT_EQ(write(release, "go\n", 3), 3);
  close(release);
  EXPECT_TRUE(catcher.WaitForNotice());
  if (catcher.names.size() < 2) {
    EXPECT_TRUE(catcher.WaitForNotice());
  }
  EXPECT_EQ(catcher.names, (std::vector<std::u16string>{u"once.sh", u"once.sh"}));
  EXPECT_EQ(ReadFile(game + ".count"), "started\n");

  // Once it has ended, the next launch starts it again.
  ASSERT_TRUE(workspace.LaunchApplication(game, &error)) << error;
  EXPECT_EQ(ReadFile(game + ".ready"), "up\n");
  const int again = open((game + ".release").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(again, 0);
  EXPECT_EQ(write(again, "go\n", 3), 3);
  close(again);
  EXPECT_TRUE(catcher.WaitForNotice());
  EXPECT_EQ(ReadFile(game + ".count"), "started\nstarted\n");
}

TEST(Workspace, AFailedStartSaysWhyAndPromisesNoNotice) {
  TempFolder temp;
  const std::string t = temp.Path();
  gamewatch_test::WriteFile(t + "/not-executable.sh", "#!/bin/sh\ntouch \"$0.ran\"\n", 0644);
  WriteScript(t + "/bad-interpreter.sh", "");
  gamewatch_test::WriteFile(t + "/bad-interpreter.sh", "#!/no/such/interpreter\n", 0755);
  WriteScript(t + "/Empty.app/Contents/MacOS/Other", "touch \"$0.ran\"\n");
  mkdir((t + "/Folder").c_str(), 0755);

  struct Case {
    std::string path, errorNames, errorSays;
  };
  const std::vector<Case> cases = {
      {t + "/missing", t + "/missing", "No such file"},
      {t + "/not-executable.sh", t + "/not-executable.sh", "Permission denied"},
      {t + "/bad-interpreter.sh", t + "/bad-interpreter.sh", "No such file"},
      {t + "/Empty.app", t + "/Empty.app/Contents/MacOS/Empty", "No such file"},
      {t + "/Folder", t + "/Folder", "not an application folder"},
  };
  platform::Workspace workspace;
  NoticeCatcher catcher(workspace);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(workspace.LaunchApplication(c.path, &error));
    EXPECT_NE(error.find("\"" + c.errorNames + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.errorSays), std::string::npos) << error;
  }
  EXPECT_FALSE(Exists(t + "/not-executable.sh.ran"));
  EXPECT_FALSE(Exists(t + "/Empty.app/Contents/MacOS/Other.ran"));
  // A failed start leaves nothing to collect: every reaper has been waited for. (Looked
  // at without collecting anything, so no child watch can lose its child to this.)
  siginfo_t info{};
  EXPECT_EQ(waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT), -1);
  EXPECT_EQ(errno, ECHILD);
  // And nothing is posted for it later.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_TRUE(catcher.names.empty());
}

// A game starts as a fresh program: the launcher's own variables, extra open files and
// blocked signals are not passed on; its ordinary environment is.
TEST(Workspace, TheGameGetsTheLaunchersEnvironmentButNotItsPrivateState) {
  TempFolder temp;
  const std::string t = temp.Path();
  const char* gdkGlBefore = std::getenv("GDK_GL");
  const std::string expectedGdkGl = gdkGlBefore ? gdkGlBefore : "<absent>";
  platform::SetForLauncherOnly("GDK_GL", "disable");
  setenv("VUR_GW_PASSED", "yes", 1);

  const int leaked = dup2(STDERR_FILENO, 57);  // open, not close-on-exec
  ASSERT_EQ(leaked, 57);
  sigset_t blocked, previous;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &blocked, &previous);

  WriteScript(t + "/probe.sh",
              "echo \"GDK_GL=${GDK_GL-<absent>}\" > \"$0.out\"\n"
              "echo \"VUR_GW_PASSED=${VUR_GW_PASSED-<absent>}\" >> \"$0.out\"\n"
              "grep '^SigBlk:' /proc/self/status >> \"$0.out\"\n"
              "ls /proc/self/fd > \"$0.fds\"\n");
  const LaunchOutcome run = LaunchAndWait(t + "/probe.sh");
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  close(leaked);

  ASSERT_TRUE(run.launched) << run.error;
  const std::vector<std::string> out = Lines(ReadFile(t + "/probe.sh.out"));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "GDK_GL=" + expectedGdkGl);
  EXPECT_EQ(out[1], "VUR_GW_PASSED=yes");
  EXPECT_EQ(out[2], "SigBlk:\t0000000000000000");
  for (const std::string& fd : Lines(ReadFile(t + "/probe.sh.fds"))) {
    EXPECT_LE(std::stoi(fd), 3) << "the game inherited file " << fd;  // 3: ls's own listing
  }
}

// A process the launcher started itself (a browser opened from the start screen) is not
// the game's: the notice comes while it still runs, and the launcher is no subreaper.
TEST(Workspace, ProcessesStartedOutsideTheGameDoNotDelayTheNotice) {
  TempFolder temp;
  const std::string t = temp.Path();
  gchar* argv[] = {const_cast<gchar*>("/bin/cat"), nullptr};
  GPid outsider = 0;
  gint outsiderStdin = -1;
  ASSERT_TRUE(g_spawn_async_with_pipes(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                                       nullptr, &outsider, &outsiderStdin, nullptr, nullptr,
                                       nullptr));
  WriteScript(t + "/quick.sh", "echo ran > \"$0.ran\"\n");

  const LaunchOutcome run = LaunchAndWait(t + "/quick.sh");
  ASSERT_TRUE(run.launched) << run.error;
  EXPECT_EQ(ReadFile(t + "/quick.sh.ran"), "ran\n");
  EXPECT_EQ(waitpid(outsider, nullptr, WNOHANG), 0) << "the outsider should still be running";
  int isSubreaper = -1;
  ASSERT_EQ(prctl(PR_GET_CHILD_SUBREAPER, &isSubreaper, 0, 0, 0), 0);
  EXPECT_EQ(isSubreaper, 0);

  close(outsiderStdin);  // cat ends at the end of its input
  EXPECT_EQ(waitpid(outsider, nullptr, 0), outsider);
}

TEST(Workspace, ObserversAreToldInOrderAndRemovedOnesAreNot) {
  platform::Workspace workspace;
  std::vector<int> told;
  const int first =
      workspace.AddObserver([&](const platform::TerminationNotice&) { told.push_back(1); });
  const int second =
      workspace.AddObserver([&](const platform::TerminationNotice&) { told.push_back(2); });
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  workspace.PostTermination({u"x"});
  workspace.RemoveObserver(first);
  workspace.PostTermination({u"x"});
  EXPECT_EQ(told, (std::vector<int>{1, 2, 2}));
}

TEST(Workspace, SharedIsOneObject) {
  ASSERT_NE(platform::Workspace::Shared(), nullptr);
  EXPECT_EQ(platform::Workspace::Shared(), platform::Workspace::Shared());
}

}  // namespace
