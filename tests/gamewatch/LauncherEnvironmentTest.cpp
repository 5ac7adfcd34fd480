// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/LauncherEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The value of name in an environment list, or "<absent>".
std::string ValueIn(const std::vector<std::string>& environment, const std::string& name) {
  // Including "=" keeps a name from matching a longer one that begins with it. A variable set to
  // nothing gives "", not "<absent>".
  const std::string prefix = name + "=";
  const auto found =
      std::find_if(environment.begin(), environment.end(),
                   [&](const std::string& entry) { return entry.starts_with(prefix); });
  return found == environment.end() ? "<absent>" : found->substr(prefix.size());
}

// Reads the process's live environment, the launcher's side of the comparison, while ValueIn
// searches the list meant for children.
std::string Own(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "<absent>";
}

// Each case uses its own variable: what was recorded stays recorded for the process.
struct Case {
  const char* name;
  const char* original;                   // null: not set when the launcher started
  std::vector<const char*> launcherSets;  // successive SetForLauncherOnly values (null removes)
};

// Each case sets up the starting state, applies the launcher's changes in order, then checks both
// views. In the VUR_GW_ENV_TWICE case the launcher ends with "third" while children still get
// "first", so the second change must not replace the recorded original with "second".
TEST(LauncherEnvironment, GameGetsTheOriginalStateAndTheLauncherKeepsItsOwn) {
  const std::vector<Case> cases = {
      {"VUR_GW_ENV_NEW", nullptr, {"disable"}},
      {"VUR_GW_ENV_CHANGED", "original value", {"launcher value"}},
      {"VUR_GW_ENV_TWICE", "first", {"second", "third"}},
      {"VUR_GW_ENV_REMOVED", "kept for the game", {nullptr}},
      {"VUR_GW_ENV_EMPTY", "", {"x"}},
      {"VUR_GW_ENV_SET_THEN_REMOVED", nullptr, {"x", nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.original) {
      setenv(c.name, c.original, 1);
    } else {
      unsetenv(c.name);
    }
    for (const char* value : c.launcherSets) {
      platform::SetForLauncherOnly(c.name, value);
    }
    // The launcher sees only its latest change; a null there means the variable must be gone from
    // its own environment.
    const char* last = c.launcherSets.back();
    EXPECT_EQ(Own(c.name), last ? last : "<absent>");
    EXPECT_EQ(ValueIn(platform::EnvironmentForChildren(), c.name),
              c.original ? c.original : "<absent>");
  }
}

// Only names passed to SetForLauncherOnly are put back for children. VUR_GW_ENV_OWN had no value
// before that call, so children must not see it at all.
TEST(LauncherEnvironment, VariablesTheLauncherSetOtherwiseArePassedOn) {
  setenv("VUR_GW_ENV_ORDINARY", "passed", 1);
  platform::SetForLauncherOnly("VUR_GW_ENV_OWN", "own");
  const std::vector<std::string> environment = platform::EnvironmentForChildren();
  EXPECT_EQ(ValueIn(environment, "VUR_GW_ENV_ORDINARY"), "passed");
  EXPECT_EQ(ValueIn(environment, "VUR_GW_ENV_OWN"), "<absent>");
  // ValueIn stops at the first match and would not reveal a duplicate entry, hence the separate
  // count.
  EXPECT_EQ(std::count_if(
                environment.begin(), environment.end(),
                [](const std::string& entry) { return entry.starts_with("VUR_GW_ENV_ORDINARY="); }),
            1);
}

// The names are empty, containing "=", and null. The size is compared with a count taken just
// before, because earlier tests leave variables of their own in the process.
TEST(LauncherEnvironment, NamesSetenvWouldRefuseChangeNothing) {
  const size_t before = platform::EnvironmentForChildren().size();
  platform::SetForLauncherOnly("", "x");
  platform::SetForLauncherOnly("A=B", "x");
  platform::SetForLauncherOnly(nullptr, "x");
  EXPECT_EQ(platform::EnvironmentForChildren().size(), before);
}

}  // namespace
