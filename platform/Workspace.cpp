// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "platform/Workspace.h"

#include <glib.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "platform/ApplicationPath.h"
#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"
#include "platform/GameLock.h"
#include "platform/LauncherEnvironment.h"
#include "platform/Reaper.h"
#include "platform/SignalRelay.h"
#include "platform/TextCodec.h"
#include "platform/WindowActivation.h"

namespace platform {
namespace {

// What a child watch needs when the reaper of one launch ends.
struct RunningApplication {
  Workspace* workspace;
  TerminationNotice notice;
  std::unique_ptr<StopSignalRelay> relay =
      nullptr;  // while the game runs: stop signals go on to it
};

void OnReaperEnded(GPid pid, gint /*status*/, gpointer data) {
  g_spawn_close_pid(pid);
  auto* running = static_cast<RunningApplication*>(data);
  running->relay.reset();  // the game is over: a stop signal from now on is ours alone
  running->workspace->PostTermination(running->notice);
}

void OnRunningCopyEnded(void* data) {
  const std::unique_ptr<RunningApplication> running(static_cast<RunningApplication*>(data));
  running->workspace->PostTermination(running->notice);
}

void DeleteRunning(gpointer data) { delete static_cast<RunningApplication*>(data); }

void SetError(std::string* error, const std::string& path, const std::string& why) {
  if (error != nullptr) {
    *error = "\"" + PrintableLine(path) + "\": " + why;
  }
}

}  // namespace

Workspace* Workspace::Shared() {
  static Workspace shared;
  return &shared;
}

int Workspace::AddObserver(Observer observer) {
  const int token = m_nextToken++;
  m_observers.push_back(Entry{token, std::move(observer)});
  return token;
}

void Workspace::RemoveObserver(int token) {
  std::erase_if(m_observers, [token](const Entry& entry) { return entry.token == token; });
}

void Workspace::PostTermination(const TerminationNotice& notice) {
  // A copy, so that an observer may add or remove observers while being told.
  const std::vector<Entry> observers = m_observers;
  for (const Entry& entry : observers) {
    entry.observer(notice);
  }
}

bool Workspace::LaunchApplication(const std::string& path, std::string* error) {
  std::string why;
  const std::optional<ApplicationAtPath> app = ResolveApplication(path, &why);
  if (!app) {
    SetError(error, path, why);
    return false;
  }
  // It would start itself again, and that copy itself again, without end.
  if (IsOwnExecutable(app->executable)) {
    SetError(error, app->executable, "this is the launcher itself, not a game");
    return false;
  }
  auto running = std::make_unique<RunningApplication>(
      RunningApplication{this, TerminationNotice{MacRomanToUtf16(app->name)}});
  GameLock lock = TakeGameLock(app->executable);
  if (lock.state == GameLock::State::kHeld) {
    // The game runs already: that copy comes forward, and its end is the one we report.
    BringForwardWindowOf(LockHolder(lock.fd.get()));
    WhenLockReleased(std::move(lock.fd), OnRunningCopyEnded, running.release());
    return true;
  }
  const bool locked = lock.state == GameLock::State::kTaken;
  running->relay = std::make_unique<StopSignalRelay>();
  const ProgramToStart program{app->executable,
                               app->workingDirectory,
                               {app->executable},
                               EnvironmentForChildren(),
                               SignalsForChildren(),
                               locked ? lock.fd.get() : -1,
                               locked ? lock.path : std::string(),
                               running->relay->ReaperEnd()};
  const ReaperStart start = StartUnderReaper(program);
  running->relay->Started();
  if (!start.Started()) {
    if (locked) unlink(lock.path.c_str());  // still ours: nothing runs
    const std::string subject =
        start.failedStep == StartStep::kChangeDirectory ? app->workingDirectory : app->executable;
    SetError(error, subject,
             std::string(DescribeStep(start.failedStep)) + ": " + std::strerror(start.error));
    return false;
  }
  g_child_watch_add_full(G_PRIORITY_DEFAULT, start.reaper, OnReaperEnded, running.release(),
                         DeleteRunning);
  return true;  // our copy of the lock closes here; the reaper holds it
}

}  // namespace platform
