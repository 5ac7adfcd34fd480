// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
/* The one clock every benchmark program stamps with, and the driver reads its stamps on:
 * CLOCK_MONOTONIC in nanoseconds. Plain C, so the C and the C++ programs share it. */
#ifndef VUR_BENCH_MONOTONIC_CLOCK_H
#define VUR_BENCH_MONOTONIC_CLOCK_H

#include <time.h>

static inline long long MonotonicNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

#endif
