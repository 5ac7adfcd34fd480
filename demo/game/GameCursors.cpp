// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "demo/game/GameCursors.h"

#include <dlfcn.h>
#include <gdk/gdkkeysyms.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BundlePath.h"

namespace {

using InitializeCursorFunction = void (*)(int32_t, const char*);
using SetCurrentCursorFunction = void (*)(int32_t);

constexpr int32_t kArrowSlot = 0;
constexpr int32_t kCrosshairSlot = 1;
constexpr int32_t kNoCursor = -1;

// The plug-in stays loaded for the life of the game, as its cursors do.
SetCurrentCursorFunction g_setCurrentCursor = nullptr;

// <Name>.app/Contents for an executable in <Name>.app/Contents/MacOS; "" elsewhere.
std::string BundleContents() {
  const auto bundle = platform::EnclosingBundle(platform::ExecutablePath());
  return bundle ? *bundle + "/Contents" : std::string();
}

// Reached only while g_setCurrentCursor is still null, so no cursor key handler is connected when
// this prints.
void Warn(const std::string& message) {
  std::fprintf(stderr, "DemoGame: %s; running without custom cursors\n", message.c_str());
}

// Connected only once g_setCurrentCursor is set, hence no null check. The keypad digits have key
// values of their own; other keys return FALSE and go on to further handlers.
gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer) {
  switch (event->keyval) {
    case GDK_KEY_1:
    case GDK_KEY_KP_1: g_setCurrentCursor(kArrowSlot); return TRUE;
    case GDK_KEY_2:
    case GDK_KEY_KP_2: g_setCurrentCursor(kCrosshairSlot); return TRUE;
    case GDK_KEY_0:
    case GDK_KEY_KP_0: g_setCurrentCursor(kNoCursor); return TRUE;
    default: return FALSE;
  }
}

void LoadCursor(InitializeCursorFunction initializeCursor, int32_t slot, const std::string& path) {
  // The check only adds a message: the plug-in is called with the path either way.
  if (access(path.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "DemoGame: cursor file %s cannot be read; slot %d stays empty\n",
                 path.c_str(), static_cast<int>(slot));
  }
  initializeCursor(slot, path.c_str());
}

// What LoadCursors needs, bundled so that a copy can outlive InstallGameCursors while the window
// waits to be shown.
struct PendingLoad {
  InitializeCursorFunction initializeCursor;
  std::string cursors;
};

void LoadCursors(const PendingLoad& load) {
  LoadCursor(load.initializeCursor, kArrowSlot, load.cursors + "/arrow.cur");
  LoadCursor(load.initializeCursor, kCrosshairSlot, load.cursors + "/crosshair.cur");
}

void OnMapped(GtkWidget* window, gpointer data) {
  auto* load = static_cast<PendingLoad*>(data);
  // Disconnecting comes before the delete: a later map of the same window would otherwise use the
  // freed load. Function and data together pick out this one connection.
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(&OnMapped), data);
  LoadCursors(*load);
  delete load;
}

}  // namespace

void InstallGameCursors(GtkWidget* window) {
  // Set only after both functions are found, so a call that failed earlier may try again.
  if (g_setCurrentCursor != nullptr) {
    return;  // once per game
  }
  const std::string contents = BundleContents();
  if (contents.empty()) {
    Warn("not started from DemoGame.app/Contents/MacOS");
    return;
  }
  const std::string plugin = contents + "/PlugIns/libPivlet.so";
  // RTLD_NOW resolves the plug-in's undefined functions here, so a missing one fails the load
  // instead of a later call.
  void* library = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // dlerror clears its message when read, so it is called once and the result kept.
    const char* why = dlerror();
    Warn("cannot load " + plugin + ": " + (why != nullptr ? why : "unknown error"));
    return;
  }
  auto initializeCursor =
      reinterpret_cast<InitializeCursorFunction>(dlsym(library, "InitializeCursor"));
  auto setCurrentCursor =
      reinterpret_cast<SetCurrentCursorFunction>(dlsym(library, "SetCurrentCursor"));
  if (initializeCursor == nullptr || setCurrentCursor == nullptr) {
    Warn(plugin + " lacks InitializeCursor or SetCurrentCursor");
    return;
  }
  g_setCurrentCursor = setCurrentCursor;
  g_signal_connect(window, "key-press-event", G_CALLBACK(&OnKey), nullptr);
  PendingLoad load{initializeCursor, contents + "/Resources/cursors"};
  if (gtk_widget_get_visible(window)) {
    LoadCursors(load);
  } else {
    // The handler gets a heap copy, since load ends with this function; OnMapped deletes it.
    g_signal_connect(window, "map", G_CALLBACK(&OnMapped), new PendingLoad(load));
  }
}

// DemoTextLines splits this at the newline into two drawn lines.
const char* GameCursorsHelpText() {
  return "Cursors: press 1 for the arrow, 2 for the crosshair, 0 for the default cursor.\n"
         "Outside the game's area the default cursor shows.";
}
