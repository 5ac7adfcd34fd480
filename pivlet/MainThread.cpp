// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/MainThread.h"

#include <glib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "pivlet/SystemLog.h"
#include "platform/UniqueHandle.h"

namespace pivlet {
namespace {

struct PendingCalls {
  std::mutex mutex;
  std::deque<std::function<void()>> calls;
  bool scheduled = false;     // a source that runs them is attached to the main context
  bool overflowTold = false;  // the one stderr line for a full queue has been written
};

PendingCalls& ThePendingCalls() {
  static PendingCalls* const pending = new PendingCalls;  // lives as long as the game
  return *pending;
}

void TellOverflow() {
  WriteErrorLine("Pivlet: " + std::to_string(kMaxPendingCalls) +
                 " calls from other threads wait for the main loop; later ones are dropped "
                 "until it runs them");
}

gboolean RunPendingCalls(gpointer) {
  PendingCalls& pending = ThePendingCalls();
  std::deque<std::function<void()>> calls;
  {
    const std::lock_guard<std::mutex> lock(pending.mutex);
    calls.swap(pending.calls);
    pending.scheduled = false;
    pending.overflowTold = false;
  }
  for (std::function<void()>& call : calls) {
    call();
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

bool OnMainThread() {
  GMainContext* context = g_main_context_default();
  if (g_main_context_is_owner(context)) {
    return true;
  }
  // The system call, not glibc's gettid(): that wrapper came only with glibc 2.30.
  if (syscall(SYS_gettid) != getpid() || !g_main_context_acquire(context)) {
    return false;
  }
  g_main_context_release(context);
  return true;
}

void RunOnMainThread(std::function<void()> call) {
  PendingCalls& pending = ThePendingCalls();
  const std::lock_guard<std::mutex> lock(pending.mutex);
  if (pending.calls.size() >= kMaxPendingCalls) {
    if (!pending.overflowTold) {
      pending.overflowTold = true;
      TellOverflow();
    }
    return;
  }
  pending.calls.push_back(std::move(call));
  if (!pending.scheduled) {
    pending.scheduled = true;
    const platform::UniqueHandle<GSource, g_source_unref> source(g_idle_source_new());
    g_source_set_priority(source.get(), G_PRIORITY_DEFAULT);
    g_source_set_callback(source.get(), &RunPendingCalls, nullptr, nullptr);
    g_source_attach(source.get(), g_main_context_default());  // wakes the main loop
  }
}

}  // namespace pivlet
