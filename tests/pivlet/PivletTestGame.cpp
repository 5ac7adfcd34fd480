// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A small game for the plug-in tests: one window whose content is a drawing area (or, with
// --box, a box without a window of its own inside a bordered window, holding an 80 x 60
// child at its top left that has a window and keeps its motion), the plug-in dlopened
// from --lib, and commands read line by line from stdin. Every command answers with one line,
// sent only after the X server has carried out what the command did, so a test can wait on it.
//
//   init ID PATH   InitializeCursor(ID, PATH)        -> "done init"
//   initnull ID    InitializeCursor(ID, NULL)        -> "done init"
//   set ID         SetCurrentCursor(ID)              -> "done set"
//   reload ID N PATH   N times InitializeCursor(ID, PATH) then SetCurrentCursor(ID)
//                                                    -> "done reload"
//   threads N COUNT PATH0 PATH1 [wait]
//                  N threads of the game's own, thread k calling COUNT times
//                  InitializeCursor(k, PATH0 or PATH1 in turn) and SetCurrentCursor(k),
//                  while the main thread keeps choosing cursors between its events (or,
//                  with "wait", while the main thread waits for the threads to end)
//                                                    -> "done threads", once every call the
//                                                       threads made has had its effect
//   flood COUNT    one thread calling SetCurrentCursor(0) COUNT times while the main
//                  thread waits for it               -> "done threads", as above
//   resize W H     grow the content to W x H         -> "done resize W H"
//   geom           where the content is on screen    -> "geom X Y W H"
//   sync TOKEN     every pointer event the X server sent so far has been handled
//                                                    -> "done sync TOKEN"
//   newwindow      destroy the window, open a new one -> "ready ..." again
//   quit
//
// Options: --lib PATH, --box, --size W H, --border N, --early ID PATH (InitializeCursor
// before any window is shown), --glue (the demo game's cursor glue instead of --lib).
// At start it prints "ready XID X Y W H" once the window is on screen.
#include <dlfcn.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "demo/game/GameCursors.h"
#include "tests/support/ProbeCommands.h"
#include "tests/support/ProbeStdin.h"

namespace {

using InitializeCursorFunction = void (*)(int32_t, const char*);
using SetCurrentCursorFunction = void (*)(int32_t);

struct Options {
  std::string library;
  bool box = false;
  bool glue = false;
  int width = 300;
  int height = 200;
  int border = 0;
  std::vector<std::pair<int32_t, std::string>> early;
};

struct Game {
  Options options;
  InitializeCursorFunction initializeCursor = nullptr;
  SetCurrentCursorFunction setCurrentCursor = nullptr;
  GtkWidget* window = nullptr;
  GtkWidget* content = nullptr;
  GdkAtom syncAtom = GDK_NONE;
  std::optional<std::pair<int, int>> pendingResize;
  bool ready = false;
  bool replacing = false;
};

Game g_game;
constexpr int32_t kNoChoice = -1;

void ReplaceWindow();

// The "threads" command: threads of the game calling the plug-in while the main loop runs.
struct ThreadRun {
  std::vector<std::thread> threads;
  std::atomic<int> finished{0};
  int32_t mainChoice = 0;
};
ThreadRun* g_threadRun = nullptr;

using testsupport::Say;

std::optional<int64_t> ParseNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Where the content lies on screen; a content without a window sits inside its parent's.
std::string Geometry() {
  GtkAllocation allocation;
  gtk_widget_get_allocation(g_game.content, &allocation);
  int x = 0;
  int y = 0;
  gdk_window_get_origin(gtk_widget_get_window(g_game.content), &x, &y);
  if (!gtk_widget_get_has_window(g_game.content)) {
    x += allocation.x;
    y += allocation.y;
  }
  std::ostringstream out;
  out << x << ' ' << y << ' ' << allocation.width << ' ' << allocation.height;
  return out.str();
}

void Finish(const std::string& answer) {
  gdk_display_sync(gtk_widget_get_display(g_game.window));
  Say(answer);
}

// A property change on our own window comes back as an event behind every event the server
// queued for us before it; when it is handled, so are they (held motion included).
void StartSync(const std::string& token) {
  gdk_property_change(gtk_widget_get_window(g_game.window), g_game.syncAtom,
                      gdk_atom_intern_static_string("STRING"), 8, GDK_PROP_MODE_REPLACE,
                      reinterpret_cast<const guchar*>(token.data()),
                      static_cast<int>(token.size()));
  gdk_display_flush(gtk_widget_get_display(g_game.window));
}

gboolean OnProperty(GtkWidget*, GdkEventProperty* event, gpointer) {
  if (event->atom != g_game.syncAtom || event->state != GDK_PROPERTY_NEW_VALUE) {
    return FALSE;
  }
  guchar* data = nullptr;
  int length = 0;
  if (gdk_property_get(event->window, g_game.syncAtom, GDK_NONE, 0, 1024, FALSE, nullptr, nullptr,
                       &length, &data)) {
    Finish("done sync " + std::string(reinterpret_cast<char*>(data), static_cast<size_t>(length)));
    g_free(data);
  }
  return TRUE;
}

gboolean AnswerThreads(gpointer) {
  Finish("done threads");
  return G_SOURCE_REMOVE;
}

// The answer waits behind everything of higher priority, the plug-in's own work included.
void EndThreads(ThreadRun* run) {
  for (std::thread& thread : run->threads) {
    thread.join();
  }
  delete run;
  g_threadRun = nullptr;
  g_idle_add_full(G_PRIORITY_LOW, &AnswerThreads, nullptr, nullptr);
}

// Runs between the main loop's events while the threads call.
gboolean ChooseWhileThreadsRun(gpointer) {
  ThreadRun* run = g_threadRun;
  if (run->finished.load() < static_cast<int>(run->threads.size())) {
    g_game.setCurrentCursor(run->mainChoice);
    run->mainChoice = run->mainChoice == 0 ? kNoChoice : 0;
    return G_SOURCE_CONTINUE;
  }
  EndThreads(run);
  return G_SOURCE_REMOVE;
}

// With wait the main thread blocks until the threads end, as a game joining its loader
// thread does; the main loop turns again only after that.
void StartThreads(const std::vector<std::function<void()>>& bodies, bool wait) {
  auto* run = new ThreadRun;
  for (const std::function<void()>& body : bodies) {
    run->threads.emplace_back([run, body] {
      body();
      run->finished.fetch_add(1);
    });
  }
  g_threadRun = run;
  if (wait) {
    EndThreads(run);
  } else {
    g_idle_add(&ChooseWhileThreadsRun, nullptr);
  }
}

std::function<void()> LoadAndChoose(int32_t slot, int calls, const std::string& path0,
                                    const std::string& path1) {
  return [slot, calls, path0, path1] {
    for (int i = 0; i < calls; ++i) {
      g_game.initializeCursor(slot, (i % 2 == 0 ? path0 : path1).c_str());
      g_game.setCurrentCursor(slot);
    }
  };
}

// A line with no number where one belongs, or a call the plug-in lacks.
void Refuse(testsupport::CommandLine& in) { Say("error " + in.line); }

// A command whose first word is a number, run by body when there is one and the plug-in
// gives the calls it needs (needs true).
testsupport::CommandHandler WithNumber(bool (*needs)(),
                                       void (*body)(int64_t, testsupport::CommandLine&)) {
  return [needs, body](testsupport::CommandLine& in) {
    const std::optional<int64_t> number = ParseNumber(in.Word());
    if (!number || !needs()) {
      Refuse(in);
      return;
    }
    body(*number, in);
  };
}

bool CanInitialize() { return g_game.initializeCursor != nullptr; }
bool CanSet() { return g_game.setCurrentCursor != nullptr; }
bool CanStartThreads() { return g_game.initializeCursor != nullptr && g_threadRun == nullptr; }
bool CanFlood() { return g_game.setCurrentCursor != nullptr && g_threadRun == nullptr; }
bool NeedsNothing() { return true; }

void Init(int64_t id, testsupport::CommandLine& in) {
  g_game.initializeCursor(static_cast<int32_t>(id), in.Rest().c_str());
  Finish("done init");
}

void InitNull(int64_t id, testsupport::CommandLine&) {
  g_game.initializeCursor(static_cast<int32_t>(id), nullptr);
  Finish("done init");
}

void Reload(int64_t id, testsupport::CommandLine& in) {
  int64_t count = 0;
  in.words >> count;
  const std::string path = in.Rest();
  for (int64_t i = 0; i < count; ++i) {
    g_game.initializeCursor(static_cast<int32_t>(id), path.c_str());
    g_game.setCurrentCursor(static_cast<int32_t>(id));
  }
  Finish("done reload");
}

void Threads(int64_t count, testsupport::CommandLine& in) {
  int calls = 0;
  std::string path0;
  std::string path1;
  std::string mode;
  in.words >> calls >> path0 >> path1 >> mode;
  std::vector<std::function<void()>> bodies;
  for (int32_t slot = 0; slot < count; ++slot) {
    bodies.push_back(LoadAndChoose(slot, calls, path0, path1));
  }
  StartThreads(bodies, mode == "wait");
}

void Flood(int64_t calls, testsupport::CommandLine&) {
  StartThreads({[calls] {
                 for (int64_t i = 0; i < calls; ++i) {
                   g_game.setCurrentCursor(0);
                 }
               }},
               true);
}

void Set(int64_t id, testsupport::CommandLine&) {
  g_game.setCurrentCursor(static_cast<int32_t>(id));
  Finish("done set");
}

void Resize(int64_t width, testsupport::CommandLine& in) {
  int height = 0;
  in.words >> height;
  g_game.pendingResize = std::make_pair(static_cast<int>(width), height);
  const int border = 2 * g_game.options.border;
  gtk_window_resize(GTK_WINDOW(g_game.window), static_cast<int>(width) + border, height + border);
}

const testsupport::CommandTable kCommands(
    {
        {"quit", [](testsupport::CommandLine&) { gtk_main_quit(); }},
        {"newwindow", [](testsupport::CommandLine&) { ReplaceWindow(); }},
        {"geom", [](testsupport::CommandLine&) { Say("geom " + Geometry()); }},
        {"sync", [](testsupport::CommandLine& in) { StartSync(in.Word()); }},
        {"init", WithNumber(CanInitialize, Init)},
        {"initnull", WithNumber(CanInitialize, InitNull)},
        {"reload", WithNumber(CanInitialize, Reload)},
        {"threads", WithNumber(CanStartThreads, Threads)},
        {"flood", WithNumber(CanFlood, Flood)},
        {"set", WithNumber(CanSet, Set)},
        {"resize", WithNumber(NeedsNothing, Resize)},
    },
    Refuse);

void OnContentAllocated(GtkWidget*, GdkRectangle* allocation, gpointer) {
  if (g_game.pendingResize && allocation->width == g_game.pendingResize->first &&
      allocation->height == g_game.pendingResize->second) {
    g_game.pendingResize.reset();
    Finish("done resize " + std::to_string(allocation->width) + " " +
           std::to_string(allocation->height));
  }
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer) {
  if (!g_game.ready) {
    g_game.ready = true;
    GdkWindow* window = gtk_widget_get_window(g_game.window);
    Finish("ready " + std::to_string(GDK_WINDOW_XID(window)) + " " + Geometry());
  }
  return FALSE;
}

constexpr int kChildWidth = 80;
constexpr int kChildHeight = 60;

gboolean KeepMotion(GtkWidget*, GdkEventMotion*, gpointer) { return TRUE; }

void OnDestroyed(GtkWidget*, gpointer) {
  if (!g_game.replacing) {
    gtk_main_quit();
  }
}

void BuildWindow() {
  const Options& options = g_game.options;
  g_game.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(g_game.window), "Pivlet test game");
  gtk_container_set_border_width(GTK_CONTAINER(g_game.window), static_cast<guint>(options.border));
  gtk_window_set_default_size(GTK_WINDOW(g_game.window), options.width + 2 * options.border,
                              options.height + 2 * options.border);
  if (options.box) {
    // A child with a window of its own in the top left corner that keeps its pointer motion
    // to itself, as a game's own widget may.
    GtkWidget* child = gtk_drawing_area_new();
    gtk_widget_set_size_request(child, kChildWidth, kChildHeight);
    gtk_widget_set_halign(child, GTK_ALIGN_START);
    gtk_widget_add_events(child, GDK_POINTER_MOTION_MASK);
    g_signal_connect(child, "motion-notify-event", G_CALLBACK(&KeepMotion), nullptr);
    g_game.content = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(g_game.content), child, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(g_game.content), gtk_label_new("content"), TRUE, TRUE, 0);
  } else {
    g_game.content = gtk_drawing_area_new();
  }
  gtk_container_add(GTK_CONTAINER(g_game.window), g_game.content);
  gtk_widget_add_events(g_game.window, GDK_PROPERTY_CHANGE_MASK);
  g_game.syncAtom = gdk_atom_intern_static_string("_PIVLET_TEST_SYNC");
  g_signal_connect(g_game.window, "property-notify-event", G_CALLBACK(&OnProperty), nullptr);
  g_signal_connect(g_game.window, "map-event", G_CALLBACK(&OnMapped), nullptr);
  g_signal_connect(g_game.content, "size-allocate", G_CALLBACK(&OnContentAllocated), nullptr);
  g_signal_connect(g_game.window, "destroy", G_CALLBACK(&OnDestroyed), nullptr);
}

void ReplaceWindow() {
  g_game.replacing = true;
  gtk_widget_destroy(g_game.window);
  g_game.replacing = false;
  g_game.ready = false;
  BuildWindow();
  gtk_widget_show_all(g_game.window);
}

bool LoadPlugin() {
  void* library = dlopen(g_game.options.library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", g_game.options.library.c_str(), dlerror());
    return false;
  }
  g_game.initializeCursor =
      reinterpret_cast<InitializeCursorFunction>(dlsym(library, "InitializeCursor"));
  g_game.setCurrentCursor =
      reinterpret_cast<SetCurrentCursorFunction>(dlsym(library, "SetCurrentCursor"));
  return g_game.initializeCursor != nullptr && g_game.setCurrentCursor != nullptr;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](int ahead) -> const char* {
      return i + ahead < argc ? argv[i + ahead] : nullptr;
    };
    if (arg == "--lib" && value(1)) {
      options.library = argv[++i];
    } else if (arg == "--box") {
      options.box = true;
    } else if (arg == "--glue") {
      options.glue = true;
    } else if (arg == "--size" && value(2)) {
      options.width = std::atoi(argv[++i]);
      options.height = std::atoi(argv[++i]);
    } else if (arg == "--border" && value(1)) {
      options.border = std::atoi(argv[++i]);
    } else if (arg == "--early" && value(2)) {
      const int32_t id = std::atoi(argv[++i]);
      options.early.emplace_back(id, argv[++i]);
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return false;
    }
  }
  return options.glue || !options.library.empty();
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  if (!ParseOptions(argc, argv, g_game.options)) {
    return 2;
  }
  if (!g_game.options.glue && !LoadPlugin()) {
    return 1;
  }
  for (const auto& [id, path] : g_game.options.early) {
    g_game.initializeCursor(id, path.c_str());
  }
  BuildWindow();
  if (g_game.options.glue) {
    InstallGameCursors(g_game.window);  // before the window shows, as a game may do
    std::istringstream help(GameCursorsHelpText());
    for (std::string line; std::getline(help, line);) {
      Say("help " + line);
    }
  }
  testsupport::StdinCommands commands(kCommands, testsupport::CommandTiming::kAtOnce,
                                      &gtk_main_quit);
  gtk_widget_show_all(g_game.window);
  gtk_main();
  return 0;
}
