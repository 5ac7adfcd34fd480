// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The controller over a real workspace: the wait ends exactly at the game's notice, at
// once when nothing could be started, and a misnamed game still ends it with one line.
#include "launcher/EventController.h"

#include <gtest/gtest.h>

#include "platform/BundlePath.h"
#include "platform/Workspace.h"
#include "tests/gamewatch/GameFiles.h"

namespace {

using gamewatch_test::ReadFile;
using gamewatch_test::TempFolder;
using gamewatch_test::WriteScript;

int g_ended = 0;
void CountEnd() { ++g_ended; }

// Line 2 is joined to the bundle path (here the test program's folder); climbing out of
// it reaches the temporary folder.
std::u16string RelativeToBundle(const std::string& absolutePath) {
  std::u16string relative;
  for (const char c : platform::MainBundlePath()) {
    if (c == '/') {
      relative += u"/..";
    }
  }
  for (const char c : absolutePath) {
    relative += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return relative;
}

// Runs the watcher as main does, with e pointing at the controller.
void RunAsMain(EventController& controller) {
  e = &controller;
  RunUntilGameTerminated();
  e = nullptr;
}

TEST(EventController, WaitsUntilTheGameAndItsLeftoversHaveEnded) {
  TempFolder temp;
  WriteScript(temp.Path() + "/Game.app/Contents/MacOS/Game",
              "(sleep 1; echo last > ../../../last) &\necho game > ../../../game\n");
  platform::Workspace workspace;
  EventController controller;
  g_ended = 0;
  ASSERT_TRUE(controller.Init(&workspace, CountEnd));
  testing::internal::CaptureStderr();
  controller.StartProcess(RelativeToBundle(temp.Path() + "/Game.app"), &workspace, u"Game");
  EXPECT_FALSE(controller.WaitEnded());
  RunAsMain(controller);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(controller.WaitEnded());
  EXPECT_EQ(g_ended, 1);
  EXPECT_EQ(controller.appName, u"Game");
  EXPECT_EQ(ReadFile(temp.Path() + "/game"), "game\n");
  EXPECT_EQ(ReadFile(temp.Path() + "/last"), "last\n");
}

TEST(EventController, NothingStartedEndsTheWaitAtOnceWithOneLine) {
  TempFolder temp;
  WriteScript(temp.Path() + "/game.sh", "touch ran\n");
  struct Case {
    std::u16string line2;
    std::string says;
  };
  const std::vector<Case> cases = {
      {RelativeToBundle(temp.Path() + "/missing"), "No such file"},
      {RelativeToBundle(temp.Path() + "/game.sh").substr(1), "must start with \"/\""},
      {u"", "must start with \"/\""},
      {RelativeToBundle(temp.Path() + "/game.sh\r"), "game.sh\\r\""},  // a CR LF .cfg.txt
      {u"/\u0142", "cannot be a file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    platform::Workspace workspace;
    EventController controller;
    g_ended = 0;
    ASSERT_TRUE(controller.Init(&workspace, CountEnd));
    testing::internal::CaptureStderr();
    controller.StartProcess(c.line2, &workspace, u"game.sh");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(controller.WaitEnded());
    EXPECT_EQ(g_ended, 1);
    RunAsMain(controller);  // returns at once
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_FALSE(gamewatch_test::Exists(temp.Path() + "/ran"));
}

TEST(EventController, ANoticeEndsTheWaitAndAMismatchedNameIsToldOnce) {
  struct Case {
    std::u16string reported;
    bool complains;
  };
  const std::vector<Case> cases = {
      {u"Game", false}, {u"game", true}, {u"Game.app", true}, {u"Game\r", true}};
  for (const Case& c : cases) {
    platform::Workspace workspace;
    EventController controller;
    g_ended = 0;
    ASSERT_TRUE(controller.Init(&workspace, CountEnd));
    controller.appName = u"Game";
    testing::internal::CaptureStderr();
    // Launched but never told: still waiting.
    TempFolder temp;
    WriteScript(temp.Path() + "/Game", "");
    controller.StartProcess(RelativeToBundle(temp.Path() + "/Game"), &workspace, u"Game");
    EXPECT_FALSE(controller.WaitEnded());
    workspace.PostTermination({c.reported});
    workspace.PostTermination({c.reported});  // later notices change nothing
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(controller.WaitEnded());
    EXPECT_EQ(g_ended, 1);
    if (c.complains) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("\"Game\""), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
    }
    // Collect the real game's notice so that it does not reach a later case.
    gamewatch_test::NoticeCatcher catcher(workspace);
    EXPECT_TRUE(catcher.WaitForNotice());
  }
}

TEST(EventController, InitNeedsAWorkspaceAndNothingLaunchedMeansNoWait) {
  platform::Workspace workspace;  // outlives the controller that observes it
  EventController controller;
  EXPECT_FALSE(controller.Init(nullptr, nullptr));
  EXPECT_TRUE(controller.WaitEnded());
  EXPECT_TRUE(controller.Init(&workspace, nullptr));
  EXPECT_FALSE(controller.Init(&workspace, nullptr));  // once only
  RunAsMain(controller);                               // nothing launched: returns at once
}

}  // namespace
