// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tests/support/ProbeCommands.h"

#include <cstdio>

namespace testsupport {

// Splits probe input into lines, and lines into a verb and arguments, then runs the handler
// registered for the verb. The members initialize in declared order: the stream copies the stored
// line, and taking the verb leaves it at the first argument, where Word and Rest go on.
CommandLine::CommandLine(std::string text) : line(std::move(text)), words(line) { words >> verb; }

std::string CommandLine::Word() {
  std::string word;
  words >> word;
  return word;
}

std::string CommandLine::Rest() {
  std::string rest;
  // For "field 12 a b", after one Word call this gives "a b": inner blanks stay, leading ones go.
  std::getline(words >> std::ws, rest);
  return rest;
}

CommandTable::CommandTable(
    std::initializer_list<std::pair<const std::string, CommandHandler>> handlers,
    CommandHandler otherwise)
    : m_handlers(handlers), m_otherwise(std::move(otherwise)) {}

void CommandTable::Add(const std::string& verb, CommandHandler handler) {
  m_handlers[verb] = std::move(handler);
}

void CommandTable::Run(const std::string& line) const {
  CommandLine command(line);
  const auto found = m_handlers.find(command.verb);
  if (found != m_handlers.end()) {
    found->second(command);
  } else if (m_otherwise) {
    m_otherwise(command);
  }
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void LineSplitter::Append(const char* data, std::size_t size) { m_pending.append(data, size); }

bool LineSplitter::Next(std::string& line) {
  const std::size_t end = m_pending.find('\n');
  if (end == std::string::npos) {
    return false;
  }
  // With "a\r\nb" pending, line becomes "a" and "b" waits for more bytes.
  line = WithoutLineEnd(m_pending.substr(0, end + 1));
  m_pending.erase(0, end + 1);
  return true;
}

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
    line.pop_back();
  }
  return line;
}

}  // namespace testsupport
