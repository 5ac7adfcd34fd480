// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Waiting on the main thread without freezing: the caller blocks, the windows do not.
//
// Use (a request): set up the work as sources of the default main context (fd watches,
// timeouts), then winlayer::RunBusyWait([&] { return finished; });
#pragma once

#include <functional>

namespace winlayer {

// Runs the default main context until done() holds (it is asked before each round), so
// the application's windows keep painting and answering the window manager meanwhile.
// Their pointer and key input is dropped for as long (nothing pressed or typed during the
// wait is acted on later) and the busy cursor shows over them. Works without a display.
void RunBusyWait(const std::function<bool()>& done);

}  // namespace winlayer
