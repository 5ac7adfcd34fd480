// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Only a regular file is read, within its bound, and nothing in a file's place can block us.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/LittleEndian.h"
#include "tests/support/TempDir.h"

namespace {

using platform::RegularFileError;

TEST(RegularFile, ReadsAWholeFileWithinItsBound) {
  testsupport::TempDir dir;
  const std::string path = dir.Write("f", std::string_view("abcdef"));
  RegularFileError error{};
  // The bound equals the file's length, six bytes, so the limit is inclusive. The empty file with
  // bound 0 below is the same edge: it must give an empty result, not a failure.
  const auto bytes = platform::ReadRegularFile(path, 6, &error);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 6u);
  EXPECT_EQ(static_cast<char>((*bytes)[5]), 'f');
  EXPECT_EQ(error, RegularFileError::kNone);
  EXPECT_TRUE(platform::ReadRegularFile(dir.Write("empty", std::string_view()), 0));
}

TEST(RegularFile, RefusesWhatIsNoRegularFileOrTooLarge) {
  testsupport::TempDir dir;
  const std::string fifo = dir.File("fifo");
  // A plain open of a FIFO for reading waits for a writer, and none ever comes here, so a blocking
  // open would hang the test rather than fail it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder"));
  // One byte more than the 4096 this case allows.
  const std::string big = dir.Write("big", std::string(4097, 'x'));
  struct Case {
    std::string path;
    size_t bound;
    RegularFileError expected;
  };
  const Case cases[] = {
      {fifo, 100, RegularFileError::kNotRegular},
      {dir.File("folder"), 100, RegularFileError::kNotRegular},
      {"/dev/zero", 100, RegularFileError::kNotRegular},
      {dir.File("missing"), 100, RegularFileError::kCannotOpen},
      {big, 4096, RegularFileError::kTooLarge},
  };
  for (const Case& c : cases) {
    RegularFileError error{};
    EXPECT_FALSE(platform::ReadRegularFile(c.path, c.bound, &error)) << c.path;
    EXPECT_EQ(error, c.expected) << c.path;
  }
}

TEST(RegularFile, TheOpenedDescriptorBlocksAgain) {
  testsupport::TempDir dir;
  const platform::FileDescriptor fd =
      platform::OpenRegularFile(dir.Write("f", std::string_view("x")));
  ASSERT_TRUE(fd.valid());
  // A descriptor left with O_NONBLOCK set would hand that mode on to whoever reads from it next.
  EXPECT_EQ(fcntl(fd.get(), F_GETFL) & O_NONBLOCK, 0);
}

TEST(LittleEndian, ReadsOnlyInsideTheSpan) {
  const unsigned char bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
  const std::span<const unsigned char> span(bytes);
  EXPECT_EQ(platform::ReadU32LE(span, 0), 0x04030201u);
  // Bytes 1 to 4 end exactly at the span's last byte; offset 2 would need bytes 2 to 5, one too
  // many.
  EXPECT_EQ(platform::ReadU32LE(span, 1), 0x05040302u);
  EXPECT_FALSE(platform::ReadU32LE(span, 2));
  EXPECT_EQ(platform::ReadU16LE(span, 3), 0x0504u);
  EXPECT_FALSE(platform::ReadU16LE(span, 4));
  // An offset past the end itself: a check that computed 5 - 99 without a sign would wrap to a
  // huge number and let the read through.
  EXPECT_FALSE(platform::ReadU16LE(span, 99));
}

}  // namespace
