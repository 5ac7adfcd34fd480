// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ApplicationPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/gamewatch/GameFiles.h"

namespace {

using gamewatch_test::TempFolder;

// Resolves a table of paths against a temporary folder and compares the executable, working folder
// and name of each result. Game.app is created without any contents, so its rows show that a
// bundle's executable is derived from the bundle's name alone and need not exist.
TEST(ApplicationPath, FoldersAndFilesMapToTheirExecutableFolderAndName) {
  TempFolder temp;
  const std::string t = temp.Path();
  mkdir((t + "/Game.app").c_str(), 0755);
  mkdir((t + "/Plain").c_str(), 0755);
  mkdir((t + "/.app").c_str(), 0755);
  gamewatch_test::WriteFile(t + "/run.sh", "", 0755);

  struct Case {
    std::string path;
    bool ok;
    std::string executable, folder, name;
  };
  // Trailing slashes must not alter the result, and a file directly under the root keeps "/" as
  // its folder instead of an empty string. The row with an embedded NUL would name the existing
  // run.sh if a C call cut it there, so it has to be refused whole.
  const std::vector<Case> cases = {
      {t + "/run.sh", true, t + "/run.sh", t, "run.sh"},
      {t + "/Game.app", true, t + "/Game.app/Contents/MacOS/Game", t + "/Game.app/Contents/MacOS",
       "Game"},
      {t + "/Game.app//", true, t + "/Game.app/Contents/MacOS/Game", t + "/Game.app/Contents/MacOS",
       "Game"},
      // Not there: run as a file, so that the start says what is missing.
      {t + "/Missing.app", true, t + "/Missing.app", t, "Missing.app"},
      {"/run.sh", true, "/run.sh", "/", "run.sh"},
      {t + "/Plain", false, "", "", ""},
      {t + "/.app", false, "", "", ""},
      {"/", false, "", "", ""},
      {"", false, "", "", ""},
      {t + "/run.sh" + std::string(1, '\0') + "x", false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    const auto app = platform::ResolveApplication(c.path, &error);
    ASSERT_EQ(app.has_value(), c.ok);
    if (app) {
      EXPECT_EQ(app->executable, c.executable);
      EXPECT_EQ(app->workingDirectory, c.folder);
      EXPECT_EQ(app->name, c.name);
    } else {
      // A refusal must also give the caller a message to show.
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
