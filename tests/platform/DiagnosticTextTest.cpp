// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The launcher's lines on the standard error stream: each starts a line of its own, also
// after text written without a line end; bytes shown safely on one line.
#include "platform/DiagnosticText.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// What the calls of one test wrote to the standard error stream, caught in a file.
class CaughtStderr {
 public:
  explicit CaughtStderr(const std::string& path) : m_path(path) {
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~CaughtStderr() { Restore(); }
  std::string Text() {
    Restore();
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  void Restore() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
  }
  std::string m_path;
  int m_saved = -1;
};

TEST(DiagnosticText, OurLinesAlwaysStartALineOfTheirOwn) {
  testsupport::TempDir dir;
  CaughtStderr caught(dir.File("stderr"));
  platform::WriteDiagnosticLine("vur: first");  // the stream starts on a fresh line
  platform::WriteDiagnosticText("TBLvur");      // a block name: no line end of its own
  platform::WriteDiagnosticLine("vur: the game was not started");
  platform::WriteDiagnosticLine("vur: and again");
  platform::WriteDiagnosticText("ends\n");
  platform::WriteDiagnosticLine("vur: after a line end");
  platform::WriteDiagnosticText("");  // nothing written changes nothing
  platform::WriteDiagnosticLine("vur: last");
  EXPECT_EQ(caught.Text(),
            "vur: first\nTBLvur\nvur: the game was not started\nvur: and again\nends\n"
            "vur: after a line end\nvur: last\n");
}

TEST(DiagnosticText, PrintableLineShowsControlsAsEscapes) {
  EXPECT_EQ(platform::PrintableLine("a\r\n\tb\\c\x01\x7f\xc3\xa9"),
            "a\\r\\n\\tb\\\\c\\x01\\x7F\xc3\xa9");
}

}  // namespace
