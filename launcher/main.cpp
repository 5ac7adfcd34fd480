// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The launcher's entry: read the launch configuration, build the settings object (which
// shows the start screen unless the product launches at once), start the game when asked
// to and wait until it has ended, then tear down.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/EventController.h"
#include "launcher/StartRefusal.h"
#include "platform/BundlePath.h"
#include "platform/DiagnosticText.h"
#include "platform/LauncherEnvironment.h"
#include "platform/SignalRelay.h"
#include "platform/TextCodec.h"
#include "platform/WaitingReaper.h"
#include "platform/Workspace.h"
#include "product/LineReader.h"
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

// The start screen, or, when there is no display to show it on, the one line that says so
// and status 1: a launcher that showed nothing and started nothing has not succeeded.
bool ShowStartScreen(Vur* vur) {
  if (ShowVurWindow(vur)) return true;
  if (!VurWindowHasDisplay()) {
    platform::WriteDiagnosticLine(NoDisplayLine());
    std::exit(1);
  }
  return false;
}

// "vur --version" as the only argument, typed by hand: the bundle's own start (its desktop
// entry, a file manager) passes no arguments, so this cannot be mistaken for a launch.
bool AskedForVersion(int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (AskedForVersion(argc, argv)) {
    std::fputs("vur " VUR_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  // Before anything changes it: the game must start with the signal state we were given.
  platform::RecordStartingSignals();
  if (const std::string tooLong = PathTooLongLine(); !tooLong.empty()) {
    platform::WriteDiagnosticLine(tooLong);
    return 1;
  }
  // The game's reaper is forked now, while the launcher is small and has no threads: Play
  // then only hands it the game. Without one, Play forks it as before.
  platform::StartWaitingReaper();
  // glibc's own heap per thread stays: one shared heap (M_ARENA_MAX 1 or 2) made the
  // picture worker and Pango's font threads wait on its lock at start-up, for less than
  // 200 KiB of peak memory (docs/performance.md).
  const std::string configPath = platform::ResourcesPath() + "/" + platform::kConfigurationFile;
  const LaunchConfiguration config = ReadLaunchConfiguration(configPath);
  if (!config.opened) {
    platform::WriteDiagnosticLine(NoConfigurationLine(configPath, config));
    return 1;
  }
  if (config.tooLongLine != 0) {
    RefuseLongLine(configPath, config.tooLongLine);
    return 1;
  }
  const std::vector<std::u16string>& lines = config.lines;

  // Line 1 came from Mac Roman bytes, so it always goes back to the same bytes.
  const std::string keyText = platform::Utf16ToMacRoman(lines[0]).value_or(std::string());

  SetStartScreenOpener(&ShowStartScreen);
  g_pVURLock = new Vur(keyText.c_str());

  if (g_pVURLock->m_bRunGame) {
    ws = platform::Workspace::Shared();
    e = new EventController();  // lives until the process ends
    if (e->Init(ws, nullptr)) {
      e->StartProcess(lines[1], ws, lines[2]);
      FinishVurWindow();  // the screen went at the press; its end waited for the game
      RunUntilGameTerminated();
    }
  }

  FinishVurWindow();
  platform::DismissWaitingReaper();  // no game was handed to it
  if (g_pVURLock != nullptr) {
    delete g_pVURLock;
  }
  g_pVURLock = nullptr;
  // Stopped while the game ran: the game has had the signal and has ended; now we end of it
  // too, so that whoever started us sees why.
  platform::RaiseRelayedStopSignal();
  return 0;
}
