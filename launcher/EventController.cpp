#include "launcher/EventController.h"

// First cut: no game is started yet, so the wait ends at once.
platform::Workspace* ws = nullptr;
EventController* e = nullptr;

bool EventController::Init(platform::Workspace*, Callback) { return false; }

void EventController::StartProcess(const std::u16string&, platform::Workspace*,
                                   const std::u16string& applicationName) {
  appName = applicationName;
}

void EventController::AppTerminated(const platform::TerminationNotice&) {}

void RunUntilGameTerminated() {}
