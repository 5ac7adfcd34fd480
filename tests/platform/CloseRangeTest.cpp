// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Closing a range of descriptors, by the kernel's call and by the fallback that lists
// /proc/self/fd where the kernel lacks it: exactly the range goes, its neighbours stay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "platform/CloseRange.h"

namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

// Seven descriptors in a row from a high number, so nothing else of the test's is among them.
std::vector<int> OpenRow(int first) {
  std::vector<int> row;
  for (int fd = first; fd < first + 7; ++fd) {
    EXPECT_EQ(dup2(STDERR_FILENO, fd), fd);
    row.push_back(fd);
  }
  return row;
}

TEST(CloseRange, ClosesExactlyTheRangeByEitherWay) {
  for (const auto close : {&platform::CloseRange, &platform::CloseRangeByList}) {
    const std::vector<int> row = OpenRow(700);
    close(702, 704);
    for (const int fd : row) {
      EXPECT_EQ(IsOpen(fd), fd < 702 || fd > 704) << fd;
    }
    close(700, ~0u);  // to the top, as the reaper closes
    for (const int fd : row) EXPECT_FALSE(IsOpen(fd)) << fd;
    EXPECT_TRUE(IsOpen(STDERR_FILENO));
  }
}

TEST(CloseRange, AnEmptyRangeClosesNothing) {
  const std::vector<int> row = OpenRow(720);
  platform::CloseRange(724, 723);
  for (const int fd : row) EXPECT_TRUE(IsOpen(fd)) << fd;
  platform::CloseRangeByList(720, 726);
}

}  // namespace
