// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The command loop of the test probes: a test writes one command a line on a probe's
// stdin; the probe looks the line's first word up in its table, and the handler answers
// on stdout (Say), as a rule with one line. Each probe keeps its own words and answers,
// since the tests speak them; this is only the table and the reading of lines.
// ProbeStdin.h reads the lines in a GLib main loop; other loops feed LineSplitter.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace testsupport {

// One command: the line as it came (without its end), its first word, the words after it.
struct CommandLine {
  explicit CommandLine(std::string text);

  // The next word ("" when there is none).
  std::string Word();
  // What is left of the line after the blanks that follow the last word taken.
  std::string Rest();

  std::string line;
  std::string verb;
  std::istringstream words;
};

using CommandHandler = std::function<void(CommandLine&)>;

class CommandTable {
 public:
  // otherwise handles the verbs not in the table (the empty one too); none ignores them.
  CommandTable(std::initializer_list<std::pair<const std::string, CommandHandler>> handlers,
               CommandHandler otherwise = {});

  // Adds (or replaces) the handler of one verb.
  void Add(const std::string& verb, CommandHandler handler);

  void Run(const std::string& line) const;

 private:
  std::map<std::string, CommandHandler> m_handlers;
  CommandHandler m_otherwise;
};

// A line on stdout, flushed at once: the test waits for it.
void Say(const std::string& line);

// Bytes read from a stream, handed out as lines ('\n' ends one; a '\r' before it goes).
class LineSplitter {
 public:
  void Append(const char* data, std::size_t size);
  // The next whole line, if one has come.
  bool Next(std::string& line);

 private:
  std::string m_pending;
};

// A line without its '\n' or "\r\n".
std::string WithoutLineEnd(std::string line);

}  // namespace testsupport
