// The plug-in's one diagnostic: a line in the system log, echoed on stderr the way the
// platform's logger does it, so a game started from a terminal shows it too.
#pragma once

namespace pivlet {

// line is one of our own fixed texts, never outside input.
void LogLine(const char* line);

}  // namespace pivlet
