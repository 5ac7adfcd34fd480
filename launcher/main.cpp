// The launcher's entry: read the launch configuration, build the settings object (which
// shows the start screen unless the product launches at once), start the game when asked
// to and wait until it has ended, then tear down.
#include <malloc.h>

#include <string>
#include <vector>

#include "launcher/EventController.h"
#include "launcher/LineReader.h"
#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"
#include "platform/LauncherEnvironment.h"
#include "platform/SignalRelay.h"
#include "platform/TextCodec.h"
#include "platform/Workspace.h"
#include "product/StartScreenHook.h"
#include "product/Vur.h"
#include "screens/ShowVurWindow.h"

Vur* g_pVURLock = nullptr;

namespace {

void RefuseLongLine(const std::string& configPath, int line) {
  const char* what = line == 1 ? "a container key text" : line == 2 ? "a game path" : "a game name";
  platform::WriteDiagnosticLine("vur: \"" + platform::PrintableLine(configPath) + "\": line " +
                                std::to_string(line) + " is longer than " +
                                std::to_string(MaxLaunchConfigurationLine(line - 1)) +
                                " bytes, more than " + what + " can be; nothing was started");
}

}  // namespace

int main() {
  // Before anything changes it: the game must start with the signal state we were given.
  platform::RecordStartingSignals();
  // The few threads the launcher has (its picture worker, the toolkit's own) allocate little
  // and seldom: one shared heap costs them nothing and spares a heap of their own each.
  mallopt(M_ARENA_MAX, 1);
  const std::string configPath = platform::ResourcesPath() + "/" + platform::kConfigurationFile;
  const LaunchConfiguration config = ReadLaunchConfiguration(configPath);
  if (config.tooLongLine != 0) {
    RefuseLongLine(configPath, config.tooLongLine);
    return 1;
  }
  const std::vector<std::u16string>& lines = config.lines;

  // Line 1 came from Mac Roman bytes, so it always goes back to the same bytes.
  const std::string keyText = platform::Utf16ToMacRoman(lines[0]).value_or(std::string());

  SetStartScreenOpener(&ShowVurWindow);
  g_pVURLock = new Vur(keyText.c_str());

  if (g_pVURLock->m_bRunGame) {
    ws = platform::Workspace::Shared();
    e = new EventController();  // lives until the process ends
    if (e->Init(ws, nullptr)) {
      e->StartProcess(lines[1], ws, lines[2]);
      RunUntilGameTerminated();
    }
  }

  if (g_pVURLock != nullptr) {
    delete g_pVURLock;
  }
  g_pVURLock = nullptr;
  // Stopped while the game ran: the game has had the signal and has ended; now we end of it
  // too, so that whoever started us sees why.
  platform::RaiseRelayedStopSignal();
  return 0;
}
