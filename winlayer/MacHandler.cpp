// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// InstallMacHandler: GTK signal handlers of the main window and its content view that
// read each GTK event as the platform event it stands for and hand it to GameWndProc.
#include "winlayer/FocusKeys.h"
#include "winlayer/HeldKeys.h"
#include "winlayer/KeyChar.h"
#include "winlayer/KeyCodes.h"
#include "winlayer/KeyboardState.h"
#include "winlayer/Messages.h"
#include "winlayer/internal/ActiveWindow.h"
#include "winlayer/internal/MacEvent.h"
#include "winlayer/internal/PointerPlace.h"

namespace {

using winlayer::EventClass;
using winlayer::MacEvent;

// Marks a content view whose enter and leave notices TrackMouse has asked for.
constexpr const char* kTrackingKey = "vur-tracking";

// The platform's own handling goes on unless the procedure took the event.
gboolean Taken(int status) { return status != kNotHandled ? TRUE : FALSE; }

int Dispatch(VurWindow* window, const MacEvent& event) {
  return GameWndProc(event, reinterpret_cast<void*>(window->proc));
}

MacEvent WindowEvent(VurWindow* window, uint32_t kind) {
  MacEvent event;
  event.eventClass = EventClass::Window;
  event.kind = kind;
  event.window = window;
  return event;
}

// Content bounds in global coordinates: the toplevel's GdkWindow is the content, the
// title bar belongs to the window manager's frame.
winlayer::Bounds ContentBounds(VurWindow* window) {
  winlayer::Bounds b;
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window->window));
  if (!gdk) return b;
  gdk_window_get_origin(gdk, &b.left, &b.top);
  b.right = b.left + gdk_window_get_width(gdk);
  b.bottom = b.top + gdk_window_get_height(gdk);
  return b;
}

void RememberBounds(VurWindow* window, const winlayer::Bounds& b) {
  window->haveBounds = true;
  window->contentLeft = b.left;
  window->contentTop = b.top;
  window->contentWidth = b.right - b.left;
  window->contentHeight = b.bottom - b.top;
}

gboolean OnDraw(GtkWidget* view, cairo_t* cr, VurWindow* window) {
  MacEvent event;
  event.eventClass = EventClass::Control;
  event.kind = winlayer::kEventControlDraw;
  event.context = cr;
  event.view = view;
  return Taken(Dispatch(window, event));
}

gboolean OnButton(GtkWidget*, GdkEventButton* button, VurWindow* window) {
  // GTK's extra 2BUTTON/3BUTTON events: the click count of the press already told.
  if (button->type != GDK_BUTTON_PRESS && button->type != GDK_BUTTON_RELEASE) return FALSE;
  MacEvent event;
  event.eventClass = EventClass::Mouse;
  event.kind =
      button->type == GDK_BUTTON_PRESS ? winlayer::kEventMouseDown : winlayer::kEventMouseUp;
  event.window = window;
  winlayer::NotePointer(window, reinterpret_cast<GdkEvent*>(button), true);
  event.pointer = winlayer::ReadPointer(window, reinterpret_cast<GdkEvent*>(button));
  return Taken(Dispatch(window, event));
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* motion, VurWindow* window) {
  const guint buttons = GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK;
  // A crossing into the view may have told this place already.
  if (!winlayer::TakeMotion(window, reinterpret_cast<GdkEvent*>(motion), true)) return FALSE;
  MacEvent event;
  event.eventClass = EventClass::Mouse;
  event.kind =
      (motion->state & buttons) ? winlayer::kEventMouseDragged : winlayer::kEventMouseMoved;
  event.window = window;
  event.pointer = winlayer::ReadPointer(window, reinterpret_cast<GdkEvent*>(motion));
  return Taken(Dispatch(window, event));
}

// GTK gives a move from the edit box onto the view only as a crossing; crossings of
// the window as a whole are no moves, except an entry that Wayland gives in place of one.
gboolean OnCrossing(GdkEventCrossing* crossing, VurWindow* window) {
  GdkEvent* raw = reinterpret_cast<GdkEvent*>(crossing);
  if (!winlayer::TakeCrossing(window, raw)) return FALSE;
  MacEvent event;
  event.eventClass = EventClass::Mouse;
  event.kind = winlayer::kEventMouseMoved;
  event.window = window;
  event.pointer = winlayer::ReadPointer(window, raw);
  return Taken(Dispatch(window, event));
}

gboolean OnEnterView(GtkWidget*, GdkEventCrossing* crossing, VurWindow* window) {
  return OnCrossing(crossing, window);
}

gboolean OnCrossWindow(GtkWidget*, GdkEventCrossing* crossing, VurWindow* window) {
  OnCrossing(crossing, window);
  return FALSE;
}

// Over a control the procedure hears the move; the control goes on handling it.
gboolean OnControlMotion(GtkWidget*, GdkEventMotion* motion, VurWindow* window) {
  if (window->proc != nullptr) OnMotion(nullptr, motion, window);
  return FALSE;
}

gboolean OnControlEnter(GtkWidget*, GdkEventCrossing* crossing, VurWindow* window) {
  if (window->proc != nullptr) OnCrossing(crossing, window);
  return FALSE;
}

gboolean OnLeave(GtkWidget*, GdkEventCrossing*, VurWindow* window) {
  MacEvent event;
  event.eventClass = EventClass::Mouse;
  event.kind = winlayer::kEventMouseExited;
  event.window = window;
  return Taken(Dispatch(window, event));
}

gboolean KeyToProcedure(GdkEventKey* key, VurWindow* window) {
  const bool press = key->type == GDK_KEY_PRESS;
  // The focus ring's keys go to it before the toolkit moves its own focus with them.
  if (press && winlayer::ApplicationIsActive() &&
      winlayer::HandleFocusKey(window, key->keyval, key->state)) {
    return TRUE;
  }
  winlayer::KeyboardState& keyboard = winlayer::Keyboard();
  if (press && !keyboard.Press(key->hardware_keycode)) return FALSE;  // auto-repeat
  if (!press) keyboard.Release(key->hardware_keycode);
  MacEvent event;
  event.eventClass = EventClass::Keyboard;
  event.keyCode = winlayer::MacKeyCodeForX11(key->hardware_keycode);
  if (winlayer::IsModifierKey(event.keyCode)) {
    event.kind = winlayer::kEventRawKeyModifiersChanged;
    event.modifiers = keyboard.ModifiersAfter(key->hardware_keycode, press, key->state);
  } else {
    event.kind = press ? winlayer::kEventRawKeyDown : winlayer::kEventRawKeyUp;
    event.charCode = winlayer::KeyCharCode(event.keyCode, key->keyval, key->state);
  }
  return Taken(Dispatch(window, event));
}

gboolean OnKey(GtkWidget*, GdkEventKey* key, VurWindow* window) {
  if (KeyToProcedure(key, window)) return TRUE;
  // What would go on to the focused field waits when that field is still to be made.
  return winlayer::HoldKeyForPendingField(window, key) ? TRUE : FALSE;
}

gboolean OnFocusOut(GtkWidget*, GdkEventFocus*, VurWindow*) {
  // Releases now go to another window; a key pressed again later is a new press.
  winlayer::Keyboard().Clear();
  return FALSE;
}

gboolean OnConfigure(GtkWidget*, GdkEventConfigure*, VurWindow* window) {
  const winlayer::Bounds now = ContentBounds(window);
  if (!window->haveBounds) {
    RememberBounds(window, now);
    return FALSE;
  }
  MacEvent event = WindowEvent(window, winlayer::kEventWindowBoundsChanged);
  if (now.left != window->contentLeft || now.top != window->contentTop) {
    event.attributes |= winlayer::kBoundsOriginChanged;
  }
  if (now.right - now.left != window->contentWidth ||
      now.bottom - now.top != window->contentHeight) {
    event.attributes |= winlayer::kBoundsSizeChanged;
  }
  event.bounds = now;
  RememberBounds(window, now);
  if (event.attributes) Dispatch(window, event);
  return FALSE;  // GTK lays the window out on its own configure handling
}

gboolean OnWindowState(GtkWidget*, GdkEventWindowState* state, VurWindow* window) {
  if (state->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) {
    MacEvent event = WindowEvent(window, winlayer::kEventWindowZoom);
    event.bounds = ContentBounds(window);
    Dispatch(window, event);
  }
  return FALSE;
}

// Showing and hiding are reported as the program asks for them (GTK's map and unmap of
// the widget), not when the server gets round to it; an iconified window stays mapped.
void OnShowing(GtkWidget*, VurWindow* window) {
  Dispatch(window, WindowEvent(window, winlayer::kEventWindowShowing));
}

void OnHiding(GtkWidget*, VurWindow* window) {
  Dispatch(window, WindowEvent(window, winlayer::kEventWindowHiding));
}

// The place the window manager gave the window is where moves are measured from.
gboolean OnMapEvent(GtkWidget*, GdkEvent* map, VurWindow* window) {
  if (map->type == GDK_MAP)
    RememberBounds(window, ContentBounds(window));
  else
    window->haveBounds = false;
  return FALSE;
}

// Both GTK's focus notices and the window manager's active-window changes lead here;
// only a real change of this window's state is reported.
void UpdateActive(VurWindow* window) {
  const bool active = winlayer::IsActiveWindow(window->window);
  if (active == window->active) return;
  window->active = active;
  Dispatch(window, WindowEvent(window, active ? winlayer::kEventWindowActivated
                                              : winlayer::kEventWindowDeactivated));
}

void OnActiveChanged(GObject*, GParamSpec*, VurWindow* window) { UpdateActive(window); }

void OnManagerActiveChanged() {
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item; item = item->next) {
    VurWindow* window = winlayer::WindowOf(GTK_WIDGET(item->data));
    if (window && window->proc && !window->windowHandlers.empty()) UpdateActive(window);
  }
  g_list_free(toplevels);
}

gboolean OnDelete(GtkWidget*, GdkEvent*, VurWindow* window) {
  Dispatch(window, WindowEvent(window, winlayer::kEventWindowClose));
  return TRUE;  // the procedure decides whether the window goes
}

void OnDestroy(GtkWidget*, VurWindow* window) {
  Dispatch(window, WindowEvent(window, winlayer::kEventWindowClosed));
}

template <typename Callback>
gulong Connect(gpointer instance, const char* signal, Callback callback, VurWindow* window) {
  return g_signal_connect(instance, signal, G_CALLBACK(callback), window);
}

void DisconnectAll(gpointer instance, std::vector<gulong>& handlers) {
  for (gulong id : handlers) {
    if (instance && g_signal_handler_is_connected(instance, id))
      g_signal_handler_disconnect(instance, id);
  }
  handlers.clear();
}

void ConnectWindow(VurWindow* window) {
  GtkWidget* w = GTK_WIDGET(window->window);
  gtk_widget_add_events(w, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_STRUCTURE_MASK |
                               GDK_FOCUS_CHANGE_MASK | GDK_ENTER_NOTIFY_MASK |
                               GDK_LEAVE_NOTIFY_MASK);
  window->windowHandlers = {
      Connect(w, "key-press-event", OnKey, window),
      Connect(w, "key-release-event", OnKey, window),
      Connect(w, "focus-out-event", OnFocusOut, window),
      Connect(w, "configure-event", OnConfigure, window),
      Connect(w, "window-state-event", OnWindowState, window),
      Connect(w, "map", OnShowing, window),
      Connect(w, "unmap", OnHiding, window),
      Connect(w, "map-event", OnMapEvent, window),
      Connect(w, "unmap-event", OnMapEvent, window),
      Connect(w, "notify::is-active", OnActiveChanged, window),
      Connect(w, "delete-event", OnDelete, window),
      Connect(w, "destroy", OnDestroy, window),
      Connect(w, "enter-notify-event", OnCrossWindow, window),
      Connect(w, "leave-notify-event", OnCrossWindow, window),
  };
}

void ConnectView(VurWindow* window) {
  GtkWidget* v = window->contentView;
  gtk_widget_add_events(v, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                               GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
  window->viewHandlers = {
      Connect(v, "enter-notify-event", OnEnterView, window),
      Connect(v, "draw", OnDraw, window),
      Connect(v, "button-press-event", OnButton, window),
      Connect(v, "button-release-event", OnButton, window),
      Connect(v, "motion-notify-event", OnMotion, window),
  };
}

}  // namespace

int InstallMacHandler(WindowRef window, void* proc) {
  constexpr int kParamErr = -50;
  if (!window || !window->window || !window->contentView || !proc) return kParamErr;
  DisconnectAll(window->window, window->windowHandlers);
  DisconnectAll(window->contentView, window->viewHandlers);
  g_object_set_data(G_OBJECT(window->contentView), kTrackingKey, nullptr);
  window->proc = reinterpret_cast<WndProc>(proc);
  ConnectWindow(window);
  ConnectView(window);
  winlayer::WatchActivation(OnManagerActiveChanged);
  winlayer::SetMainWindow(window);
  return 0;
}

void TrackControlPointer(WindowRef window, ControlRef control) {
  if (window == nullptr || control == nullptr) return;
  gtk_widget_add_events(control, GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
  // Connected for the control's life: the signals go with it.
  Connect(control, "motion-notify-event", OnControlMotion, window);
  Connect(control, "enter-notify-event", OnControlEnter, window);
}

void TrackMouse() {
  VurWindow* window = winlayer::MainWindow();
  if (!window || !window->contentView) return;
  gtk_widget_add_events(window->contentView, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
  // Connected once per window; the region is never removed.
  GtkWidget* v = window->contentView;
  if (!g_object_get_data(G_OBJECT(v), kTrackingKey)) {
    g_object_set_data(G_OBJECT(v), kTrackingKey, window);
    window->viewHandlers.push_back(Connect(v, "leave-notify-event", OnLeave, window));
  }
}
