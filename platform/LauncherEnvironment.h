// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What the launcher changes in its own process that the game must not inherit: environment
// variables it sets for itself alone (for example GDK_GL=disable before the toolkit starts),
// and signal dispositions (the toolkit's libraries ignore SIGPIPE once they start). The game
// must start as the launcher was started, so the original state is remembered and given
// back to it.
#pragma once

#include <signal.h>

#include <string>
#include <vector>

namespace platform {

// Sets name to value in the launcher's own environment (value null removes it there) and
// remembers the state before the first such call for that name. Main thread only.
void SetForLauncherOnly(const char* name, const char* value);

// The environment for a program the launcher starts: the launcher's current environment,
// with every variable set through SetForLauncherOnly back at its original value or absent
// when it had none. Entries are "NAME=value", in the order of the launcher's environment.
std::vector<std::string> EnvironmentForChildren();

// Signals ignored and signals blocked. At exec only ignored signals and the mask survive;
// handlers go back to the default, so these two sets are the whole state a program starts with.
struct SignalState {
  sigset_t ignored;
  sigset_t blocked;
};

// Records the signal state of the launcher as it was started. main calls it first, before
// anything (the toolkit above all) can change it.
void RecordStartingSignals();

// The state for a program the launcher starts: the recorded one; in a process that recorded
// none, the signals ignored now and none blocked.
SignalState SignalsForChildren();

}  // namespace platform
