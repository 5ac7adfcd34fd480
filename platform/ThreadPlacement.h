// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Keeping a helper thread off the CPU a thread on the critical path runs on.
#pragma once

namespace platform {

// The CPU the calling thread runs on now, or -1 where the system does not say.
int CurrentCpu();

// Takes cpu out of the CPUs the calling thread may run on (and the threads it starts
// after), where at least one other is left to it; nothing otherwise, or for a cpu of -1.
// Only a placement: the thread keeps its priority, so it never waits on the one it avoids.
void KeepOffCpu(int cpu);

}  // namespace platform
