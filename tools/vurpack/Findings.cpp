// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/Findings.h"

#include <cstdio>

#include "platform/DiagnosticText.h"

namespace vurpack {

namespace {

// Collects error and warning lines, prints them as they come and sums them up at the end. Error
// and Warning build a line, Add escapes, keeps and optionally prints it, and the two counters feed
// Passes and Summarise. Counted makes the plural: 1 gives "1 error", while 0 and 2 give "0 errors"
// and "2 errors".
std::string Counted(int count, const char* one) {
  return std::to_string(count) + " " + one + (count == 1 ? "" : "s");
}

}  // namespace

std::string Escaped(std::string_view text) { return platform::PrintableLine(text, true); }

void Findings::Add(const char* kind, const std::string& line) {
  // The stored line is the one printed, so lines() and stderr agree word for word.
  m_lines.push_back(kind + Escaped(line));
  if (m_print) std::fprintf(stderr, "%s\n", m_lines.back().c_str());
}

void Findings::Error(const std::string& where, const std::string& what, const std::string& seen) {
  Add("error: ", where + ": " + what + (seen.empty() ? "" : ": " + seen));
  ++m_errors;
}

void Findings::Warning(const std::string& where, const std::string& what) {
  Add("warning: ", where + ": " + what);
  ++m_warnings;
}

void Findings::Summarise(const std::string& command, const std::string& subject, bool strict,
                         const std::string& outcome) const {
  // The strict mark appears only when there are no errors, because only then can warnings decide
  // what Passes returns.
  const std::string line = subject + ": " + Counted(m_errors, "error") + ", " +
                           Counted(m_warnings, "warning") +
                           (strict && m_errors == 0 ? " (--strict)" : "") + ": " + outcome;
  std::fprintf(stderr, "vurpack %s: %s\n", command.c_str(), Escaped(line).c_str());
}

int FailWith(const std::string& command, const std::string& what) {
  std::fprintf(stderr, "vurpack %s: %s\n", command.c_str(), Escaped(what).c_str());
  return 1;
}

}  // namespace vurpack
