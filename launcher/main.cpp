// The launcher's entry: read the launch configuration, build the settings object (which
// shows the start screen unless the product launches at once), start the game when asked
// to and wait until it has ended, then tear down.
#include <string>
#include <vector>

#include "launcher/EventController.h"
#include "launcher/LineReader.h"
#include "platform/BundlePath.h"
#include "platform/TextCodec.h"
#include "platform/Workspace.h"
#include "product/StartScreenHook.h"
#include "product/Vur.h"
#include "screens/ShowVurWindow.h"

Vur* g_pVURLock = nullptr;

int main() {
  const std::string configPath = platform::MainBundlePath() + "/Contents/Resources/.cfg.txt";
  const std::vector<std::u16string> lines = ReadLaunchConfiguration(configPath);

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
  return 0;
}
