// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What vurpack finds wrong with a publisher's files, one line each on stderr:
// "error: WHERE: what is wrong" or "warning: WHERE: ...". WHERE is a file, with ":LINE"
// when the fault has one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vurpack {

// text with CR, LF, tab and every other control character written as an escape (\r, \n,
// \t, \x01), so a raw CR from a file never overwrites the terminal line it is shown on;
// platform::PrintableLine with its backslashes single: the messages quote lines of the
// strings file, whose own escapes (\n) the publisher copies back as they are shown.
std::string Escaped(std::string_view text);

class Findings {
 public:
  // print false: the lines are only kept, for a report of its own (inspect's JSON).
  explicit Findings(bool print = true) : m_print(print) {}
  // seen, when given, says what the player meets and follows what is wrong.
  void Error(const std::string& where, const std::string& what, const std::string& seen = "");
  void Warning(const std::string& where, const std::string& what);
  const std::vector<std::string>& lines() const { return m_lines; }  // "error: ...", escaped
  int errors() const { return m_errors; }
  int warnings() const { return m_warnings; }
  // No error, and under strict no warning either.
  bool Passes(bool strict) const { return m_errors == 0 && (!strict || m_warnings == 0); }
  // "vurpack COMMAND: SUBJECT: 1 error, 2 warnings (--strict): OUTCOME" on stderr.
  void Summarise(const std::string& command, const std::string& subject, bool strict,
                 const std::string& outcome) const;

 private:
  void Add(const char* kind, const std::string& line);

  bool m_print;
  std::vector<std::string> m_lines;
  int m_errors = 0;
  int m_warnings = 0;
};

// "vurpack COMMAND: what" on stderr, escaped; returns 1, the failing exit status.
int FailWith(const std::string& command, const std::string& what);

}  // namespace vurpack
