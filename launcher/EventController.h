// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Starts the game application inside the bundle and ends the launcher's wait when the
// workspace reports that it has terminated.
#pragma once

#include <string>

namespace platform {
class Workspace;
struct TerminationNotice;
}  // namespace platform

class EventController {
 public:
  using Callback = void (*)();

  EventController() = default;
  // main never releases its controller; one that is released stops observing first.
  ~EventController();
  EventController(const EventController&) = delete;
  EventController& operator=(const EventController&) = delete;

  // Registers for the workspace's termination notices. Returns false when the controller
  // cannot be made ready; main then ends the wait at once.
  bool Init(platform::Workspace* workspace, Callback callback);

  // Launches bundle path + relativePath (nothing between them) and remembers the name
  // the workspace will report for it.
  void StartProcess(const std::u16string& relativePath, platform::Workspace* workspace,
                    const std::u16string& applicationName);

  // Called on the main loop for every termination notice; quits the wait.
  void AppTerminated(const platform::TerminationNotice& notice);

  std::u16string appName;

  // True once there is nothing left to wait for: the game has terminated, or its launch
  // failed, or nothing was launched.
  bool WaitEnded() const { return !m_bLaunched || m_bWaitEnded; }

 private:
  void EndWait();

  platform::Workspace* m_workspace = nullptr;  // observed since Init
  int m_observerToken = 0;
  Callback m_callback = nullptr;  // called once when the wait ends
  bool m_bLaunched = false;
  bool m_bWaitEnded = false;
};

extern platform::Workspace* ws;
extern EventController* e;

// Runs the main loop until the watcher has seen the game end (or its launch failed).
void RunUntilGameTerminated();
