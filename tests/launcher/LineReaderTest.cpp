// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Reading the launch configuration line by line, in 4095-byte chunks.
#include <gtest/gtest.h>

#include <linux/limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TextCodec.h"
#include "product/LineReader.h"
#include "tests/support/TempDir.h"

namespace {

std::u16string Ascii(const std::string& s) { return platform::MacRomanToUtf16(s); }

// Every line a file gives, read the way main reads it (until the end of the file).
std::vector<std::u16string> AllLines(const std::string& content) {
  FILE* file = tmpfile();
  fwrite(content.data(), 1, content.size(), file);
  rewind(file);
  std::vector<std::u16string> lines;
  while (!feof(file)) {
    lines.push_back(readLineAsNSString(file));
  }
  fclose(file);
  return lines;
}

TEST(LineReader, LinesAroundTheChunkSizeKeepEveryByte) {
  for (size_t length : {1u, 4094u, 4095u, 4096u, 8190u, 8191u, 8192u, 12000u}) {
    std::string first;
    for (size_t i = 0; i < length; ++i) first.push_back(static_cast<char>('a' + i % 26));
    const auto lines = AllLines(first + "\nsecond\n");
    ASSERT_GE(lines.size(), 2u) << length;
    EXPECT_EQ(lines[0], Ascii(first)) << length;
    EXPECT_EQ(lines[1], u"second") << length;
  }
}

TEST(LineReader, LineEndingsAndEmptyLines) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"carriage returns stay", "123\r\n/Game\r\nGame\r\n", {u"123\r", u"/Game\r", u"Game\r", u""}},
      {"empty line in the middle", "1\n\n3\n", {u"1", u"", u"3", u""}},
      {"no final line feed", "1\n2\nlast", {u"1", u"2", u"last"}},
      {"empty file", "", {u""}},
      {"only a line feed", "\n", {u"", u""}},
      {"zero byte inside a line", std::string("a\0b\n", 4), {std::u16string(u"a\0b", 3), u""}},
      {"Mac Roman bytes", "caf\x8e\n", {u"caf\u00e9", u""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllLines(c.content), c.lines) << c.name;
  }
}

class ConfigFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& content) { return m_temp.Write(".cfg.txt", content); }
  testsupport::TempDir m_temp;
  const std::string m_dir = m_temp.Path();
};

TEST_F(ConfigFile, KeepsTheFirstThreeLinesAndIgnoresTheRest) {
  EXPECT_EQ(ReadLaunchConfiguration(Write("k\n/g\nG\nextra\nmore\n")).lines,
            (std::vector<std::u16string>{u"k", u"/g", u"G"}));
  EXPECT_EQ(ReadLaunchConfiguration(Write("only\n")).lines,
            (std::vector<std::u16string>{u"only", u"", u""}));
  // What follows line 3 means nothing, however long.
  const LaunchConfiguration longTail =
      ReadLaunchConfiguration(Write("k\n/g\nG\n" + std::string(1 << 20, 'x')));
  EXPECT_EQ(longTail.tooLongLine, 0);
  EXPECT_EQ(longTail.lines[2], u"G");
}

TEST_F(ConfigFile, MissingFolderOrFifoReadsAsNoLines) {
  const std::vector<std::u16string> none{u"", u"", u""};
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/missing").lines, none);
  std::filesystem::create_directory(m_dir + "/folder");
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/folder").lines, none);
  ASSERT_EQ(mkfifo((m_dir + "/fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/fifo").lines, none);
}

// A line longer than it can mean stops the reading there: the key text has at most 762
// characters, a game path and a game name at most PATH_MAX bytes (a carriage return counts).
TEST_F(ConfigFile, ALineLongerThanItCanBeIsRefusedWhereItPassesItsBound) {
  const std::string key(kMaxKeyTextLength, '1'), path = "/" + std::string(PATH_MAX - 1, 'p');
  const std::string name(PATH_MAX, 'n');
  struct Case {
    const char* name;
    std::string content;
    int tooLongLine;
  };
  const Case cases[] = {
      {"longest key text", key + "\n/g\nG\n", 0},
      {"key text one longer", key + "1\n/g\nG\n", 1},
      {"key text with its carriage return one longer", key + "\r\n/g\nG\n", 1},
      {"key text without a line end, one longer", key + "1", 1},
      {"longest path and name", "k\n" + path + "\n" + name + "\n", 0},
      {"path one longer", "k\n" + path + "p\nG\n", 2},
      {"name one longer", "k\n/g\n" + name + "n", 3},
  };
  for (const auto& c : cases) {
    const LaunchConfiguration config = ReadLaunchConfiguration(Write(c.content));
    EXPECT_EQ(config.tooLongLine, c.tooLongLine) << c.name;
    if (c.tooLongLine == 0) {
      EXPECT_EQ(platform::Utf16ToMacRoman(config.lines[0]),
                c.content.substr(0, c.content.find('\n')))
          << c.name;
    }
  }
}

// A 1 GiB line without a line end (sparse: it costs no disk) is refused after its first
// 763 bytes, within a heap far smaller than the line.
TEST_F(ConfigFile, AGibibyteLineIsRefusedInBoundedMemory) {
  const std::string path = Write("");
  ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
    const rlimit heap{64 << 20, 64 << 20};  // a sanitizer's own mappings would not fit
    setrlimit(RLIMIT_DATA, &heap);
#endif
    _exit(ReadLaunchConfiguration(path).tooLongLine == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
