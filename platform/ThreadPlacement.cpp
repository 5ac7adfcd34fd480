// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/ThreadPlacement.h"

#include <sched.h>

namespace platform {

int CurrentCpu() { return sched_getcpu(); }

void KeepOffCpu(int cpu) {
  if (cpu < 0 || cpu >= CPU_SETSIZE) return;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // A system of more CPUs than the set holds refuses the fixed-size set: left as it is.
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(cpu, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);  // a refusal leaves the thread where it was
}

}  // namespace platform
