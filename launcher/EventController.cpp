// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The game watcher. The workspace starts the game under a reaper and tells us, on the
// main loop, when the game and all it left behind have ended; we then quit the loop that
// main waits in. Nothing here polls: the loop sleeps until that one notice arrives.
#include "launcher/EventController.h"

#include <glib.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"
#include "platform/ScopedValue.h"
#include "platform/TextCodec.h"
#include "platform/UniqueHandle.h"
#include "platform/Workspace.h"

platform::Workspace* ws = nullptr;
EventController* e = nullptr;

namespace {

GMainLoop* g_waitLoop = nullptr;  // the loop RunUntilGameTerminated runs, while it runs

std::string Shown(const std::u16string& text) {
  return "\"" + platform::PrintableLine(platform::Utf16ToUtf8(text)) + "\"";
}

void Complain(const std::string& line) { platform::WriteDiagnosticLine("vur: " + line); }

// The full path of the game as bytes, or nullopt (with the reason told) when line 2
// cannot name a place inside the bundle.
std::optional<std::string> GamePath(const std::u16string& relativePath) {
  if (relativePath.empty() || relativePath.front() != u'/') {
    Complain("the game path " + Shown(relativePath) +
             " (line 2 of .cfg.txt) must start with \"/\"; nothing was started");
    return std::nullopt;
  }
  // Line 2 was read as Mac Roman, so this gives back exactly the bytes of the file.
  const std::optional<std::string> bytes = platform::Utf16ToMacRoman(relativePath);
  if (!bytes) {
    Complain("the game path " + Shown(relativePath) +
             " cannot be a file name; nothing was started");
    return std::nullopt;
  }
  if (platform::MainBundlePath().empty()) {
    Complain("the launcher cannot find its own bundle; the game was not started");
    return std::nullopt;
  }
  return platform::MainBundlePath() + *bytes;
}

}  // namespace

EventController::~EventController() {
  if (m_workspace != nullptr) {
    m_workspace->RemoveObserver(m_observerToken);
  }
}

bool EventController::Init(platform::Workspace* workspace, Callback callback) {
  if (workspace == nullptr || m_workspace != nullptr) {
    return false;
  }
  m_workspace = workspace;
  m_callback = callback;
  m_observerToken = workspace->AddObserver(
      [this](const platform::TerminationNotice& notice) { AppTerminated(notice); });
  return true;
}

void EventController::StartProcess(const std::u16string& relativePath,
                                   platform::Workspace* workspace,
                                   const std::u16string& applicationName) {
  appName = applicationName;
  m_bLaunched = true;
  const std::optional<std::string> path = GamePath(relativePath);
  std::string error;
  if (!path || workspace == nullptr) {
    EndWait();
  } else if (!workspace->LaunchApplication(*path, &error)) {
    Complain("the game was not started: " + error);
    EndWait();  // no notice will ever come for it
  }
}

void EventController::AppTerminated(const platform::TerminationNotice& notice) {
  if (WaitEnded()) {
    return;
  }
  // The workspace only reports what we launched, so a different name is line 3's fault;
  // waiting on would leave the launcher running unseen for ever.
  if (notice.applicationName != appName) {
    Complain("the game " + Shown(notice.applicationName) +
             " has ended, but line 3 of .cfg.txt names it " + Shown(appName) +
             "; the names must match exactly");
  }
  EndWait();
}

void EventController::EndWait() {
  m_bWaitEnded = true;
  if (g_waitLoop != nullptr) {
    g_main_loop_quit(g_waitLoop);
  }
  if (m_callback != nullptr) {
    m_callback();
  }
}

void RunUntilGameTerminated() {
  if (e == nullptr || e->WaitEnded()) {
    return;
  }
  const platform::MainLoop loop(g_main_loop_new(nullptr, FALSE));
  const platform::ScopedValue running(g_waitLoop, loop.get());
  g_main_loop_run(loop.get());
}
