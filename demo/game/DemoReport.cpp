// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "demo/game/DemoReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

void ReportDemoEvent(std::string_view event) {
  const char* path = std::getenv("VUR_DEMO_GAME_REPORT");
  if (path == nullptr || *path == '\0') {
    return;
  }
  const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    return;
  }
  // One write per line, so a reader never sees half of one.
  const std::string line = std::string(event) + "\n";
  [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
  close(fd);
}
