// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// bench_exec_stamp PROGRAM [ARG...]: writes "exec <CLOCK_MONOTONIC ns>" on stdout and then
// replaces itself with PROGRAM, so the start-up figure starts at the exec itself rather
// than at the benchmark driver's fork.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bench/MonotonicClock.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: bench_exec_stamp PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  char line[64];
  const int n = std::snprintf(line, sizeof line, "exec %lld\n", MonotonicNs());
  if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) {
    return 2;
  }
  execv(argv[1], argv + 1);
  std::fprintf(stderr, "bench_exec_stamp: cannot run %s: %s\n", argv[1], std::strerror(errno));
  return 127;
}
