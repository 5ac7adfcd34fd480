// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tests/gamewatch/GameFiles.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace gamewatch_test {

// The stream is a temporary, so the file is flushed and closed before the mode is set and before a
// test can execute it.
void WriteFile(const std::string& path, const std::string& text, unsigned mode) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  // Set explicitly because a new file's mode is subject to the umask, and truncating an existing
  // file keeps its old mode.
  chmod(path.c_str(), mode);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return "<missing>";
  }
  std::ostringstream text;
  // An empty file still yields "", which stays distinct from "<missing>".
  text << in.rdbuf();
  return text.str();
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body, 0755);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final line feed adds no empty line, but blank lines between others are kept: "a\n\nb\n"
  // gives "a", "", "b".
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The observer captures this, so the catcher must stay at its address, and the workspace must
// outlive it because the destructor unregisters there.
NoticeCatcher::NoticeCatcher(platform::Workspace& workspace)
    : m_workspace(workspace),
      m_token(workspace.AddObserver(
          [this](const platform::TerminationNotice& n) { names.push_back(n.applicationName); })) {}

NoticeCatcher::~NoticeCatcher() { m_workspace.RemoveObserver(m_token); }

// Counts only notices that arrive during this call; those already in names do not satisfy it.
bool NoticeCatcher::WaitForNotice() {
  const size_t before = names.size();
  bool timedOut = false;
  const guint guard = g_timeout_add_seconds(
      60,
      [](gpointer flag) {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &timedOut);
  while (names.size() == before && !timedOut) {
    g_main_context_iteration(nullptr, TRUE);
  }
  // A timer that fired has already removed itself. One that has not must go now, since it points
  // at the local timedOut.
  if (!timedOut) {
    g_source_remove(guard);
  }
  return names.size() > before;
}

}  // namespace gamewatch_test
