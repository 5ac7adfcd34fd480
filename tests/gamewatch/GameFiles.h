// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Temporary folders holding small shell-script games, and the main-loop wait the tests
// use to receive termination notices (with a generous upper bound so a fault fails
// instead of hanging).
#pragma once

#include <string>
#include <vector>

#include "platform/Workspace.h"
#include "tests/support/TempDir.h"

namespace gamewatch_test {

using TempFolder = testsupport::TempDir;

// Writes text to path (creating the folders on the way) with the given mode.
void WriteFile(const std::string& path, const std::string& text, unsigned mode = 0644);
// The whole file, or "<missing>" when it cannot be read.
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// A "#!/bin/sh" script made executable.
void WriteScript(const std::string& path, const std::string& body);
// The lines of a file, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

// Observes a workspace and runs the default main loop until a notice arrives.
class NoticeCatcher {
 public:
  explicit NoticeCatcher(platform::Workspace& workspace);
  ~NoticeCatcher();
  // False when no notice came within the bound.
  bool WaitForNotice();
  std::vector<std::u16string> names;

 private:
  platform::Workspace& m_workspace;
  int m_token;
};

}  // namespace gamewatch_test
