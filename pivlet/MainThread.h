// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Calls from the game's other threads. The plug-in's state and the toolkit belong to the
// thread that runs the toolkit, so a call made on another thread is not carried out there:
// it is queued and carried out on the main loop, in the order the calls were made. Neither
// export hands anything back, so the caller loses nothing by not waiting, and a thread that
// the main thread is waiting for cannot deadlock with it.
#pragma once

#include <functional>

namespace pivlet {

// Whether this thread may touch the toolkit now: it is dispatching the default main context,
// or it is the process's first thread while no other thread dispatches it (a game loading
// its cursors before it runs its loop).
bool OnMainThread();

// Queues call for the default main context. A call that finds kMaxPendingCalls already
// waiting (a main loop that has stopped turning) is dropped with one line on stderr.
void RunOnMainThread(std::function<void()> call);

inline constexpr size_t kMaxPendingCalls = 65536;

}  // namespace pivlet
