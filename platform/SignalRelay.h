// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// Passing the launcher's stop signals (SIGHUP, SIGINT, SIGTERM) on to the game. A desktop's
// logout, a closed terminal or another program stopping the launcher means the game too;
// the launcher itself keeps waiting until the game has ended and then dies of the same
// signal, so its parent sees what happened.
//
// The launcher holds one end of a socket pair, the reaper the other. The launcher's handler
// writes each stop signal's number into it; the reaper, woken by a signal the socket sends
// when it becomes readable, passes the signal on to the game's processes, unless the reaper
// got the same signal itself at that moment: then it was sent to the process group the three
// share (a terminal's Ctrl+C) and the game has it already. When the launcher dies outright,
// the socket's end of file tells the reaper, which then passes SIGTERM on.
#pragma once

#include <signal.h>
#include <time.h>

#include "platform/UniqueHandle.h"

namespace platform {

// The launcher's side, one for each game started. Made just before the game is handed to
// the waiting reaper (which takes the reaper's end beside the program) or a reaper is
// forked: from then the stop signals are relayed, and they are blocked in the calling thread
// until Started, so a reaper forked then is born with them blocked. While any relay lives, a
// stop signal no longer ends the launcher; the last one gone gives the signals back their
// former handling.
class StopSignalRelay {
 public:
  StopSignalRelay();
  ~StopSignalRelay();
  StopSignalRelay(const StopSignalRelay&) = delete;
  StopSignalRelay& operator=(const StopSignalRelay&) = delete;

  bool valid() const { return m_launcherEnd.valid(); }
  int ReaperEnd() const { return m_reaperEnd.get(); }  // for the reaper; -1 when not valid
  // After the fork: our copy of the reaper's end closes and the stop signals are let in.
  void Started();

 private:
  FileDescriptor m_launcherEnd;
  FileDescriptor m_reaperEnd;
  sigset_t m_formerMask;
  bool m_blocked = false;
  int m_slot = -1;
};

// The first stop signal a relay took, or 0.
int RelayedStopSignal();

// Ends the process by the first stop signal a relay took, as the signal would have ended it;
// returns when there was none.
void RaiseRelayedStopSignal();

// The reaper's side. Made before the reaper's fork, or in the waiting reaper once the
// program has come (it allocates nothing and makes only async-signal-safe calls).
class ReaperSignalRelay {
 public:
  using PassOn = void (*)(int signal, void* context);

  explicit ReaperSignalRelay(int fd);  // fd: the reaper's end, -1 for none

  int fd() const { return m_fd; }
  // The signals the reaper blocks from its start and takes in its wait, relay or none: a
  // reaper forked before the game is known cannot tell yet whether it will have one.
  static void AddSignals(sigset_t* set);
  // In the reaper, before the game starts: asks the socket for a signal when it has news.
  void Listen();
  // A signal the reaper's wait took (other than SIGCHLD), or a look at the socket after the
  // game was started (info null): calls passOn for each signal the game is to get.
  void Take(const siginfo_t* info, PassOn passOn, void* context);

 private:
  void Requested(int signal, PassOn passOn, void* context);
  void Pass(int signal, PassOn passOn, void* context);

  int m_fd;
  bool m_launcherGone = false;
  bool m_passedTerm = false;
  timespec m_gotItself[3] = {};  // when each stop signal last reached the reaper itself
};

}  // namespace platform
