#include "platform/Workspace.h"

#include <glib.h>

#include <cstring>
#include <memory>

#include "platform/ApplicationPath.h"
#include "platform/DiagnosticText.h"
#include "platform/LauncherEnvironment.h"
#include "platform/Reaper.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

// What a child watch needs when the reaper of one launch ends.
struct RunningApplication {
  Workspace* workspace;
  TerminationNotice notice;
};

void OnReaperEnded(GPid pid, gint /*status*/, gpointer data) {
  g_spawn_close_pid(pid);
  const auto* running = static_cast<const RunningApplication*>(data);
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
  const ProgramToStart program{app->executable, app->workingDirectory, {app->executable},
                               EnvironmentForChildren()};
  const ReaperStart start = StartUnderReaper(program);
  if (!start.Started()) {
    const std::string subject =
        start.failedStep == StartStep::kChangeDirectory ? app->workingDirectory : app->executable;
    SetError(error, subject, std::string(DescribeStep(start.failedStep)) + ": " + std::strerror(start.error));
    return false;
  }
  auto running = std::make_unique<RunningApplication>(
      RunningApplication{this, TerminationNotice{MacRomanToUtf16(app->name)}});
  g_child_watch_add_full(G_PRIORITY_DEFAULT, start.reaper, OnReaperEnded, running.release(), DeleteRunning);
  return true;
}

}  // namespace platform
