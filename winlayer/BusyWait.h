// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Waiting on the main thread without freezing: the caller blocks, the windows do not.
//
// Use (a request): set up the work as sources of the default main context (fd watches,
// timeouts), then winlayer::RunBusyWait([&] { return finished; });
#pragma once

#include <functional>

namespace winlayer {

enum class BusyWaitEnd { kDone, kCancelled };

// Runs the default main context until done() holds (it is asked before each round), so
// the application's windows keep painting and answering the window manager meanwhile.
// Their pointer and key input is dropped for as long (nothing pressed or typed during the
// wait is acted on later) and the busy cursor shows over them. A close asked for meanwhile
// (close box, Ctrl+W, Escape) ends the wait at once, kCancelled, and is delivered after
// the caller's own work (HeldClose.h). Works without a display.
BusyWaitEnd RunBusyWait(const std::function<bool()>& done);

}  // namespace winlayer
