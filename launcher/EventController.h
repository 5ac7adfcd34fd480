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
};

extern platform::Workspace* ws;
extern EventController* e;

// Runs the main loop until the watcher has seen the game end (or its launch failed).
void RunUntilGameTerminated();
