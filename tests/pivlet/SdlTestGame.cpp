// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// An SDL 2 game for the plug-in tests: one 300 x 200 window drawn with SDL's software
// renderer, the plug-in dlopened from --lib, the commands of TestGameCommands.h read from
// stdin by a thread of its own and carried out by the event loop, and one more:
//
//   cursor         what SDL shows now: "cursor default", or "cursor ADDRESS" for another
//
// With --quit-video it shuts SDL's video down and starts it again before the window opens,
// as a game switching its renderer does.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "tests/pivlet/TestGameCommands.h"

namespace {

using testsupport::Say;

Uint32 g_lineEvent = 0;

// stdin is read off the event loop; each line arrives as an event of its own.
void ReadLines() {
  std::string line;
  while (std::getline(std::cin, line)) {
    SDL_Event event{};
    event.type = g_lineEvent;
    event.user.data1 = new std::string(line);
    SDL_PushEvent(&event);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

std::string Ready(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  unsigned long xid = 0;
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    xid = info.info.x11.window;
  }
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  std::ostringstream out;
  out << "ready " << xid << ' ' << x << ' ' << y << ' ' << width << ' ' << height;
  return out.str();
}

void Draw(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  PluginCalls calls;
  if (!StartTestGame(argc, argv, options, calls)) {
    return 2;
  }
  const bool quitVideo = HasExtraOption(options, "--quit-video");
  for (const auto& [id, path] : options.early) {
    calls.initializeCursor(id, path.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  if (quitVideo) {
    // The plug-in's cursors go with the video; it makes them anew once the video is back.
    SDL_Window* first = SDL_CreateWindow("first", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
    calls.setCurrentCursor(0);
    SDL_DestroyWindow(first);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return 1;
    }
  }
  g_lineEvent = SDL_RegisterEvents(1);
  SDL_Window* window = SDL_CreateWindow("Pivlet SDL test game", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 300, 200, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  Draw(renderer);
  std::thread(&ReadLines).detach();
  const bool onX11 = std::string(SDL_GetCurrentVideoDriver()) == "x11";
  bool ready = false;
  bool running = true;
  testsupport::CommandTable commands = PluginCommands(calls);
  commands.Add("quit", [&](testsupport::CommandLine&) { running = false; });
  commands.Add("sync", [](testsupport::CommandLine& in) { Say("done sync " + in.Word()); });
  commands.Add("cursor", [](testsupport::CommandLine&) {
    SDL_Cursor* shown = SDL_GetCursor();
    std::ostringstream out;
    out << "cursor ";
    if (shown == SDL_GetDefaultCursor()) {
      out << "default";
    } else {
      out << static_cast<const void*>(shown);
    }
    Say(out.str());
  });
  while (running) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) {
      break;
    }
    if (event.type == SDL_QUIT) {
      running = false;
    } else if (event.type == SDL_WINDOWEVENT) {
      // On X11 the window is on screen once exposed; Wayland sends no first exposure.
      const bool onScreen = event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                            (event.window.event == SDL_WINDOWEVENT_SHOWN && !onX11);
      if (onScreen) {
        Draw(renderer);
        if (!ready) {
          ready = true;
          Say(Ready(window));
        }
      }
    } else if (event.type == g_lineEvent) {
      const std::unique_ptr<std::string> line(static_cast<std::string*>(event.user.data1));
      commands.Run(*line);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
