// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/CloseRange.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The same number on every architecture of the common system call table.
#ifndef __NR_close_range
#define __NR_close_range 436
#endif

namespace platform {
namespace {

// The layout getdents64 fills in (not in glibc 2.17's headers).
struct DirectoryEntry {
  std::uint64_t inode;
  std::int64_t offset;
  unsigned short length;
  unsigned char type;
  char name[1];
};

bool ParseDescriptor(const char* name, unsigned* fd) {
  if (*name == '\0') return false;
  unsigned value = 0;
  for (; *name != '\0'; ++name) {
    if (*name < '0' || *name > '9' || value > (UINT32_MAX - 9) / 10) return false;
    value = value * 10 + static_cast<unsigned>(*name - '0');
  }
  *fd = value;
  return true;
}

// One pass over /proc/self/fd; how many it closed, or -1 when the list cannot be read.
int CloseListedOnce(unsigned first, unsigned last) {
  const int dir = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  alignas(DirectoryEntry) char buffer[4096];
  int closed = 0;
  for (;;) {
    const long got = syscall(SYS_getdents64, dir, buffer, sizeof buffer);
    if (got <= 0) {
      if (got < 0) closed = -1;
      break;
    }
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
      if (entry->length == 0) break;
      at += entry->length;
      unsigned fd = 0;
      if (!ParseDescriptor(entry->name, &fd) || fd == static_cast<unsigned>(dir)) continue;
      if (fd >= first && fd <= last && close(static_cast<int>(fd)) == 0) ++closed;
    }
  }
  close(dir);
  return closed;
}

// Without /proc: every number up to the descriptor limit.
void CloseEachNumber(unsigned first, unsigned last) {
  struct rlimit limit {};
  unsigned end = last;
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur - 1 < end) {
    end = static_cast<unsigned>(limit.rlim_cur - 1);
  }
  for (unsigned fd = first; fd <= end && fd >= first; ++fd) {
    close(static_cast<int>(fd));
  }
}

}  // namespace

void CloseRangeByList(unsigned first, unsigned last) {
  // Closing while listing may make the kernel skip an entry: list again until a pass
  // finds nothing left to close.
  int closed = 0;
  while ((closed = CloseListedOnce(first, last)) > 0) {
  }
  if (closed < 0) CloseEachNumber(first, last);
}

void CloseRange(unsigned first, unsigned last) {
  if (first > last) return;
  if (syscall(__NR_close_range, first, last, 0) == 0) return;
  CloseRangeByList(first, last);
}

}  // namespace platform
