// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The cursor header reader: where the hot spot comes from, how short a header may be, and
// reading a file's first bytes whatever kind of file the path names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "pivlet/CursorHeader.h"
#include "tests/support/TempDir.h"

namespace {

using pivlet::HotSpot;
using pivlet::kMaxCursorFileBytes;
using pivlet::ReadCursorFile;
using pivlet::ReadCursorHotSpot;

// Takes ints so a test can list plain numbers; std::byte has no implicit conversion from int,
// hence the cast for each value.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (int v : values) {
    bytes.push_back(static_cast<std::byte>(v));
  }
  return bytes;
}

// A header whose bytes 10-13 are the given ones, the rest marked so a wrong offset shows.
std::vector<std::byte> Header(size_t size, int b10, int b11, int b12, int b13) {
  std::vector<std::byte> bytes(size, std::byte{0xEE});
  const int at[] = {b10, b11, b12, b13};
  // The second condition keeps the writes inside a short header: size 12 receives only b10 and
  // b11, and size 10 or less receives none of the four.
  for (size_t i = 0; i < 4 && 10 + i < size; ++i) {
    bytes[10 + i] = static_cast<std::byte>(at[i]);
  }
  return bytes;
}

TEST(CursorHotSpot, ComesFromBytesTenToThirteenLittleEndian) {
  struct Case {
    int b10, b11, b12, b13;
    uint16_t x, y;
  };
  // The second row uses four different bytes, so swapped bytes or swapped axes fail: 0x34 then
  // 0x12 gives 0x12 * 256 + 0x34 = 0x1234 for x.
  const Case cases[] = {
      {16, 0, 31, 0, 16, 31},
      {0x34, 0x12, 0x78, 0x56, 0x1234, 0x5678},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFFFF, 0xFFFF},  // unsigned, never negative
      {1, 0, 32, 0, 1, 32},                      // an icon: planes 1, 32 bits per pixel
  };
  for (const Case& c : cases) {
    const auto hot = ReadCursorHotSpot(Header(40, c.b10, c.b11, c.b12, c.b13));
    // Stops the test here when there is no hot spot, since the lines below dereference the
    // optional.
    ASSERT_TRUE(hot);
    EXPECT_EQ(hot->x, c.x);
    EXPECT_EQ(hot->y, c.y);
  }
}

TEST(CursorHotSpot, NeedsFourteenBytesAndNoMore) {
  // Sizes 11 to 13 end inside the four bytes; at 12 and 13 x is complete but y is not, and the
  // result must still be nothing rather than half a hot spot.
  for (size_t size : {0, 1, 10, 11, 12, 13}) {
    EXPECT_FALSE(ReadCursorHotSpot(Header(size, 1, 2, 3, 4))) << size;
  }
  const auto hot = ReadCursorHotSpot(Header(14, 5, 0, 6, 0));
  ASSERT_TRUE(hot);
  EXPECT_EQ(hot->x, 5);
  EXPECT_EQ(hot->y, 6);
}

TEST(CursorHotSpot, TypeAndCountAreNotLookedAt) {
  // The first six bytes are deliberately odd, with a nonzero start, 9 in the third byte and a
  // count of 0, yet x = 7 and y = 8 must come through.
  const std::vector<std::byte> header =
      Bytes({0xAA, 0xBB, 0x09, 0x00, 0x00, 0x00, 0, 0, 0, 0, 7, 0, 8, 0});
  const auto hot = ReadCursorHotSpot(header);
  ASSERT_TRUE(hot);
  EXPECT_EQ(hot->x, 7);
  EXPECT_EQ(hot->y, 8);
}

using testsupport::TempDir;

TEST(CursorFile, ReadsTheWholeFileUpToItsBound) {
  const TempDir dir;
  std::string contents;
  // Each byte equals its own index, so finding 99 at index 99 shows that nothing was dropped or
  // shifted.
  for (int i = 0; i < 100; ++i) {
    contents += static_cast<char>(i);
  }
  const auto whole = ReadCursorFile(dir.Write("long.cur", contents).c_str());
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole->size(), 100u);
  EXPECT_EQ(std::to_integer<int>((*whole)[99]), 99);

  // Reading a file and reading its hot spot fail separately: ten bytes load fine, and only the
  // header reader turns them down.
  const auto shortFile = ReadCursorFile(dir.Write("short.cur", "0123456789").c_str());
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->size(), 10u);
  EXPECT_FALSE(ReadCursorHotSpot(*shortFile));

  // An empty file gives a present but empty result, distinct from the missing result that means
  // failure.
  const auto empty = ReadCursorFile(dir.Write("empty.cur", "").c_str());
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 0u);

  // The bound is inclusive: exactly kMaxCursorFileBytes is accepted, one byte more is refused.
  EXPECT_TRUE(ReadCursorFile(dir.Write("most.cur", std::string(kMaxCursorFileBytes, 'x')).c_str()));
  std::string problem;
  const std::string tooLarge = dir.Write("large.cur", std::string(kMaxCursorFileBytes + 1, 'x'));
  EXPECT_FALSE(ReadCursorFile(tooLarge.c_str(), &problem));
  EXPECT_NE(problem.find("larger"), std::string::npos) << problem;
}

TEST(CursorFile, NothingForWhatIsNoReadableRegularFile) {
  const TempDir dir;
  const std::string fifo = dir.Path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string unreadable = dir.Write("locked.cur", std::string(40, 'x'));
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  // Root can read a file despite mode 0, so the check on the locked file at the end runs only when
  // access is really denied.
  const bool rootReadsAnyway = access(unreadable.c_str(), R_OK) == 0;

  struct Case {
    const char* what;
    std::string path;
    const char* problem;
  };
  // The FIFO has no writer, so a plain blocking open for reading would wait forever.
  const Case cases[] = {
      {"a missing file", dir.Path() + "/missing.cur", "cannot be opened"},
      {"a folder", dir.Path(), "is not a regular file"},
      {"a FIFO, which must not hang", fifo, "is not a regular file"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ReadCursorFile(c.path.c_str(), &problem)) << c.what;
    EXPECT_EQ(problem, c.problem) << c.what;
  }
  EXPECT_FALSE(ReadCursorFile(nullptr));
  if (!rootReadsAnyway) {
    EXPECT_FALSE(ReadCursorFile(unreadable.c_str()));
  }
}

}  // namespace
