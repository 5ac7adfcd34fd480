// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Closing every open file descriptor in a range, in a child between fork and exec: on a
// kernel that has close_range (5.9) in one call, on an older one by the list the kernel
// gives of the process's open descriptors. glibc's close_range() wrapper is not used: it
// came only with glibc 2.34. Async-signal-safe: no allocation, no locks.
#pragma once

namespace platform {

// Closes the open descriptors from first to last, both included.
void CloseRange(unsigned first, unsigned last);

// The fallback on its own, so tests can run it where the kernel has the call.
void CloseRangeByList(unsigned first, unsigned last);

}  // namespace platform
