// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "pivlet/ToolkitCalls.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "pivlet/GtkApi.h"
#include "pivlet/MainThread.h"
#include "pivlet/SdlCursors.h"
#include "pivlet/SystemLog.h"
#include "pivlet/X11Cursors.h"

namespace pivlet {
namespace {

enum class Toolkit { kUnknown, kSdl, kGtk, kX11 };

struct Calls {
  std::mutex lock;  // everything below
  WindowCursors cursors;
  Toolkit toolkit = Toolkit::kUnknown;
  bool firstCallSeen = false;
  std::thread::id loopThread;                              // the thread of the first call
  std::deque<std::function<void(WindowCursors&)>> queued;  // SDL calls from other threads
  bool overflowTold = false;
  bool noToolkitTold = false;
  std::unique_ptr<X11Cursors> x11;  // the connection while no game window is found on it
  bool noX11 = false;               // no X display to connect to, or no Xlib
};

Calls& TheCalls() {
  static Calls* const calls = new Calls;  // lives as long as the game
  return *calls;
}

std::atomic<bool> g_gtkGame{false};

bool FindX11(Calls& calls) {
  if (calls.noX11) {
    return false;
  }
  if (!calls.x11) {
    calls.x11 = X11Cursors::Open();
    if (!calls.x11) {
      calls.noX11 = true;
      return false;
    }
  }
  if (!calls.x11->FindGameWindows()) {
    return false;
  }
  calls.cursors.Adopt(std::move(calls.x11));
  return true;
}

// SDL's cursor calls belong on its event-loop thread, so only a call there looks for it.
// A connection opened while the game had no window yet goes once another toolkit is found.
Toolkit FindToolkit(Calls& calls, bool onLoopThread) {
  if (onLoopThread) {
    if (std::unique_ptr<CursorBackend> sdl = FindSdlCursors()) {
      calls.x11.reset();
      calls.cursors.Adopt(std::move(sdl));
      return Toolkit::kSdl;
    }
  }
  if (FindGtkInProcess()) {
    calls.x11.reset();
    return Toolkit::kGtk;
  }
  if (FindX11(calls)) {
    return Toolkit::kX11;
  }
  if (!calls.noToolkitTold) {
    calls.noToolkitTold = true;
    WriteErrorLine(
        "Pivlet: the game shows no window made with SDL 2, GTK 3 or X11 (yet); its cursors "
        "are kept and show once it does");
  }
  return Toolkit::kUnknown;
}

void Queue(Calls& calls, std::function<void(WindowCursors&)> call) {
  if (calls.queued.size() >= kMaxPendingCalls) {
    if (!calls.overflowTold) {
      calls.overflowTold = true;
      WriteErrorLine("Pivlet: " + std::to_string(kMaxPendingCalls) +
                     " calls from other threads wait for the game's event-loop thread; later "
                     "ones are dropped until it calls again");
    }
    return;
  }
  calls.queued.push_back(std::move(call));
}

void RunQueued(Calls& calls) {
  std::deque<std::function<void(WindowCursors&)>> queued;
  queued.swap(calls.queued);
  calls.overflowTold = false;
  for (std::function<void(WindowCursors&)>& call : queued) {
    call(calls.cursors);
  }
}

}  // namespace

bool IsGtkGame() { return g_gtkGame.load(std::memory_order_acquire); }

bool CallOutsideGtk(std::function<void(WindowCursors&)> call) {
  Calls& calls = TheCalls();
  const std::lock_guard<std::mutex> lock(calls.lock);
  if (!calls.firstCallSeen) {
    calls.firstCallSeen = true;
    calls.loopThread = std::this_thread::get_id();
  }
  const bool onLoopThread = std::this_thread::get_id() == calls.loopThread;
  if (calls.toolkit == Toolkit::kSdl && onLoopThread && !calls.cursors.HasRunningBackend()) {
    // SDL's video shut down and took our cursors with it; look again from scratch.
    calls.cursors.DropBackend();
    calls.toolkit = Toolkit::kUnknown;
  }
  if (calls.toolkit == Toolkit::kUnknown) {
    calls.toolkit = FindToolkit(calls, onLoopThread);
    if (calls.toolkit == Toolkit::kGtk) {
      g_gtkGame.store(true, std::memory_order_release);
      return false;
    }
  }
  if (calls.toolkit == Toolkit::kSdl && !onLoopThread) {
    Queue(calls, std::move(call));
    return true;
  }
  if (onLoopThread) {
    RunQueued(calls);
  }
  call(calls.cursors);
  return true;
}

}  // namespace pivlet
