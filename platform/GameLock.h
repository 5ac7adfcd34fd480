// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// At most one running copy of a game: a lock file per game in the user's runtime folder,
// held by the reaper of the copy that runs. A second launch of the same game finds it
// taken, learns from the file which reaper holds it, and waits for its release, which
// comes when that copy has ended.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/UniqueHandle.h"

namespace platform {

struct GameLock {
  enum class State {
    kTaken,        // ours: start the game and hand fd to its reaper
    kHeld,         // another copy runs; fd is open on the lock it holds
    kUnavailable,  // no lock can be made here (no runtime folder, say): start the game anyway
  };
  State state = State::kUnavailable;
  FileDescriptor fd;
  std::string path;
};

// The lock of the game whose executable is at path (a link or another spelling of the same
// file gives the same lock).
GameLock TakeGameLock(const std::string& executable);

// The pid the holder wrote into the lock file, or -1.
pid_t LockHolder(int lockFd);

// Calls done(data) on the default main context once the lock held on lockFd is released.
// Waits in a thread of its own, blocked in flock: nothing polls.
void WhenLockReleased(FileDescriptor lockFd, void (*done)(void*), void* data);

}  // namespace platform
