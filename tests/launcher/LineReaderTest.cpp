// Reading the launch configuration line by line, in 4095-byte chunks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/LineReader.h"
#include "platform/TextCodec.h"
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
  EXPECT_EQ(ReadLaunchConfiguration(Write("k\n/g\nG\nextra\nmore\n")),
            (std::vector<std::u16string>{u"k", u"/g", u"G"}));
  EXPECT_EQ(ReadLaunchConfiguration(Write("only\n")),
            (std::vector<std::u16string>{u"only", u"", u""}));
}

TEST_F(ConfigFile, MissingFolderOrFifoReadsAsNoLines) {
  const std::vector<std::u16string> none{u"", u"", u""};
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/missing"), none);
  std::filesystem::create_directory(m_dir + "/folder");
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/folder"), none);
  ASSERT_EQ(mkfifo((m_dir + "/fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadLaunchConfiguration(m_dir + "/fifo"), none);
}

}  // namespace
