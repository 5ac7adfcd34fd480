// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The plug-in's diagnostics: the one line per call in the system log, echoed on stderr the
// way the platform's logger does it, so a game started from a terminal shows it too; and a
// line on stderr alone for a cursor file that could not be loaded.
#pragma once

#include <string>
#include <string_view>

namespace pivlet {

// line is one of our own fixed texts, never outside input.
void LogLine(const char* line);

// line and a line end on stderr alone, in one write, so lines of other threads or
// processes never cut into it.
void WriteErrorLine(std::string line);

// Why the cursor file at path gave no cursor, naming the file (made printable) and the slot
// that keeps what it held. Only on stderr: outside text is not sent to the system log.
void ReportLoadFailure(std::string_view path, int slot, std::string_view problem);

}  // namespace pivlet
