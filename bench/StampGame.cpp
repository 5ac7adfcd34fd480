// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The game the Play and waiting figures start: its first instruction takes CLOCK_MONOTONIC
// and writes it to the file named by VUR_BENCH_STAMP; then it holds for VUR_BENCH_HOLD_MS
// milliseconds (0 when unset) without using the processor, and exits.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/MonotonicClock.h"

int main() {
  const long long stamp = MonotonicNs();

  if (const char* path = std::getenv("VUR_BENCH_STAMP")) {
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", stamp);
    // Written to a temporary name and renamed, so a reader never sees half a line.
    char temporary[4096];
    std::snprintf(temporary, sizeof temporary, "%s.part", path);
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      const bool written = write(fd, line, static_cast<size_t>(n)) == n;
      close(fd);
      if (written) {
        rename(temporary, path);
      }
    }
  }
  const char* hold = std::getenv("VUR_BENCH_HOLD_MS");
  const long ms = hold != nullptr ? std::strtol(hold, nullptr, 10) : 0;
  if (ms > 0) {
    const long long end = stamp + ms * 1000000LL;
    const timespec until{static_cast<time_t>(end / 1000000000LL),
                         static_cast<long>(end % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
  }
  return 0;
}
