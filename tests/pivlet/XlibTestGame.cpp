// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// A plain Xlib game for the plug-in tests: one 300 x 200 window made with XCreateSimpleWindow
// and mapped, nothing else (no toolkit, and no _NET_WM_PID unless --pid asks for it), the
// plug-in dlopened from --lib, and the commands of TestGameCommands.h read from stdin, one
// more among them:
//
//   newwindow      a second window like the first, mapped   -> "ready ..." for it
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tests/pivlet/TestGameCommands.h"

namespace {

using testsupport::Say;

struct Game {
  Display* display = nullptr;
  bool namePid = false;
  Window waitingForMap = None;
};

Window OpenWindow(Game& game) {
  Display* display = game.display;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 300, 200, 0,
                                            BlackPixel(display, screen), 0x3060a0);
  XStoreName(display, window, "Pivlet Xlib test game");
  if (game.namePid) {
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  XSelectInput(display, window, StructureNotifyMask | ExposureMask);
  XMapWindow(display, window);
  XFlush(display);
  game.waitingForMap = window;
  return window;
}

std::string Ready(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  int x = 0;
  int y = 0;
  Window child = None;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  std::ostringstream out;
  out << "ready " << window << ' ' << x << ' ' << y << ' ' << attributes.width << ' '
      << attributes.height;
  return out.str();
}

// Hands what stdin holds now to lines; false at its end.
bool ReadInput(testsupport::LineSplitter& lines) {
  char buffer[4096];
  const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) {
    return false;
  }
  lines.Append(buffer, static_cast<size_t>(got));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  PluginCalls calls;
  if (!StartTestGame(argc, argv, options, calls)) {
    return 2;
  }
  Game game;
  game.namePid = HasExtraOption(options, "--pid");
  for (const auto& [id, path] : options.early) {
    calls.initializeCursor(id, path.c_str());
  }
  game.display = XOpenDisplay(nullptr);
  if (game.display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  OpenWindow(game);
  testsupport::LineSplitter lines;
  bool ended = false;
  bool running = true;
  testsupport::CommandTable commands = PluginCommands(calls);
  commands.Add("quit", [&](testsupport::CommandLine&) { running = false; });
  commands.Add("sync", [&](testsupport::CommandLine& in) {
    XSync(game.display, False);
    Say("done sync " + in.Word());
  });
  commands.Add("newwindow", [&](testsupport::CommandLine&) { OpenWindow(game); });
  while (running && !ended) {
    while (XPending(game.display) > 0) {
      XEvent event;
      XNextEvent(game.display, &event);
      // Ready once the window is mapped and drawn, wherever a window manager put it.
      if (event.type == Expose && event.xexpose.window == game.waitingForMap) {
        game.waitingForMap = None;
        Say(Ready(game.display, event.xexpose.window));
      }
    }
    pollfd fds[2] = {{ConnectionNumber(game.display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      break;
    }
    if ((fds[1].revents & (POLLIN | POLLHUP)) == 0) {
      continue;
    }
    ended = !ReadInput(lines);
    for (std::string line; running && lines.Next(line);) {
      commands.Run(line);
    }
  }
  XCloseDisplay(game.display);
  return 0;
}
