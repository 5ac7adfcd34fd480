// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/SystemLog.h"

#include <syslog.h>
#include <unistd.h>

#include <string>

#include "platform/DiagnosticText.h"

namespace pivlet {

void WriteErrorLine(std::string line) {
  line += '\n';
  const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  static_cast<void>(written);  // nowhere left to report a failing stderr
}

void LogLine(const char* line) {
  syslog(LOG_USER | LOG_NOTICE, "%s", line);
  WriteErrorLine(line);
}

void ReportLoadFailure(std::string_view path, int slot, std::string_view problem) {
  // Without a name the problem says so itself ("no cursor file named").
  const std::string subject =
      path.empty() ? std::string() : "cursor file " + platform::PrintableLine(path) + " ";
  WriteErrorLine("Pivlet: " + subject + std::string(problem) + "; slot " + std::to_string(slot) +
                 " keeps what it held");
}

}  // namespace pivlet
