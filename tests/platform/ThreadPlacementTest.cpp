// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Keeping a thread off one CPU: the CPU goes from the thread's set where another is left,
// and the set stays as it was where none would be, or for a CPU the set does not hold.
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

#include "platform/ThreadPlacement.h"

namespace {

cpu_set_t Allowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  return set;
}

// The lowest CPUs of the test's own set, as many as there are.
std::vector<int> FirstCpus(int count) {
  const cpu_set_t all = Allowed();
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE && static_cast<int>(cpus.size()) < count; ++cpu) {
    if (CPU_ISSET(cpu, &all)) cpus.push_back(cpu);
  }
  return cpus;
}

// Runs KeepOffCpu(off) in a fresh thread limited to start first, and returns its set after.
cpu_set_t SetAfter(const std::vector<int>& start, int off) {
  cpu_set_t after;
  CPU_ZERO(&after);
  std::thread([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : start) CPU_SET(cpu, &set);
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    platform::KeepOffCpu(off);
    after = Allowed();
  }).join();
  return after;
}

TEST(ThreadPlacement, TakesTheCpuOutOnlyWhereAnotherIsLeft) {
  const std::vector<int> cpus = FirstCpus(2);
  if (cpus.size() < 2) GTEST_SKIP() << "the test may run on one CPU only";
  const int a = cpus[0];
  const int b = cpus[1];
  struct Case {
    const char* what;
    std::vector<int> start;
    int off;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"two CPUs: the other stays", {a, b}, a, {b}},
      {"the second of two", {a, b}, b, {a}},
      {"the only CPU stays", {a}, a, {a}},
      {"a CPU not in the set", {a}, b, {a}},
      {"no CPU named", {a, b}, -1, {a, b}},
      {"a CPU past the set's size", {a, b}, CPU_SETSIZE, {a, b}},
  };
  for (const Case& c : cases) {
    const cpu_set_t after = SetAfter(c.start, c.off);
    EXPECT_EQ(CPU_COUNT(&after), static_cast<int>(c.left.size())) << c.what;
    for (const int cpu : c.left) EXPECT_TRUE(CPU_ISSET(cpu, &after)) << c.what;
  }
}

}  // namespace
