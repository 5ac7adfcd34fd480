// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The toolkit's side of the focus ring: where GTK's keyboard focus is, moving it, the
// keys the ring takes before the toolkit sees them, and the ring's frame.
#include "winlayer/FocusKeys.h"

#include <gtk/gtk.h>

#include <cairo.h>

#include "draw/ColourChannels.h"
#include "platform/CairoSave.h"
#include "platform/TextCodec.h"
#include "winlayer/Messages.h"
#include "winlayer/internal/AccessibleView.h"
#include "winlayer/internal/Window.h"

namespace winlayer {
namespace {

constexpr const char* kFollowKey = "vur-focus-follow";
constexpr int kRingWidth = 2;

bool HasItems(WindowRef window) {
  return window != nullptr && window->window != nullptr && !window->focus.Items().empty();
}

GtkWidget* ToolkitFocus(WindowRef window) { return gtk_window_get_focus(window->window); }

// The ring follows the toolkit's focus when the pointer puts it into a field.
void Sync(WindowRef window) {
  FocusRing& ring = window->focus;
  if (const FocusItem* field = ring.FindControl(ToolkitFocus(window))) {
    ring.MoveTo(field->command);
  }
}

// A drawn button counts as focused while no field holds the toolkit's focus.
bool OnDrawnButton(WindowRef window, const FocusItem& item) {
  if (item.control != nullptr) return false;
  GtkWidget* focus = ToolkitFocus(window);
  return focus == nullptr || focus == window->contentView;
}

const FocusItem* Focused(WindowRef window) {
  Sync(window);
  const FocusItem* item = window->focus.Current();
  if (item == nullptr) return nullptr;
  if (item->control != nullptr) return ToolkitFocus(window) == item->control ? item : nullptr;
  return OnDrawnButton(window, *item) ? item : nullptr;
}

void OnSetFocus(GtkWindow*, GtkWidget*, gpointer data) {
  auto* window = static_cast<VurWindow*>(data);
  if (window->window == nullptr) return;  // being destroyed
  Sync(window);
  InvalidateRect(window, nullptr, false);
  NoteAccessibleFocus(window);
}

// A field still to be made is drawn by the window itself, focused or not.
void OnToplevelFocus(GObject*, GParamSpec*, gpointer data) {
  auto* window = static_cast<VurWindow*>(data);
  if (window->window == nullptr) return;
  const FocusItem* item = window->focus.Current();
  if (item != nullptr && IsPendingField(*item)) InvalidateRect(window, nullptr, false);
}

void FollowToolkitFocus(WindowRef window) {
  GObject* toplevel = G_OBJECT(window->window);
  if (g_object_get_data(toplevel, kFollowKey) != nullptr) return;
  g_object_set_data(toplevel, kFollowKey, window);
  g_signal_connect_after(toplevel, "set-focus", G_CALLBACK(OnSetFocus), window);
  g_signal_connect(toplevel, "notify::has-toplevel-focus", G_CALLBACK(OnToplevelFocus), window);
}

void NameFields(const std::vector<FocusItem>& items) {
  for (const FocusItem& item : items) {
    if (item.control == nullptr || item.name.empty()) continue;
    const std::string name = platform::Utf16ToUtf8(item.name);
    atk_object_set_name(gtk_widget_get_accessible(item.control), name.c_str());
  }
}

void Give(WindowRef window, const FocusItem& item) {
  window->focus.Show();
  if (item.control != nullptr) {
    gtk_widget_grab_focus(item.control);
  } else if (window->contentView != nullptr) {
    // Only now: a focusable view from the start would take the focus a field is given
    // when its window opens.
    gtk_widget_set_can_focus(window->contentView, TRUE);
    gtk_widget_grab_focus(window->contentView);
  }
  InvalidateRect(window, nullptr, false);
  NoteAccessibleFocus(window);
}

// The toolkit's focus onto the item the ring is on, the ring left as it is (shown or not).
void Settle(WindowRef window, const FocusItem& item) {
  GtkWidget* focus = ToolkitFocus(window);
  if (item.control != nullptr) {
    if (focus != item.control) gtk_widget_grab_focus(item.control);
  } else if (window->contentView != nullptr && focus != window->contentView) {
    gtk_widget_set_can_focus(window->contentView, TRUE);
    gtk_widget_grab_focus(window->contentView);
  }
}

void Press(WindowRef window, int command) {
  if (window->proc != nullptr)
    window->proc(window, WM_COMMAND, static_cast<unsigned long>(command), 0);
}

void Cancel(WindowRef window) {
  if (window->focus.cancelCommand != 0) {
    Press(window, window->focus.cancelCommand);
  } else if (window->proc != nullptr) {
    window->proc(window, WM_CLOSE, 0, 0);
  }
}

bool Activate(WindowRef window, bool enter) {
  const FocusItem* item = Focused(window);
  if (item == nullptr) return false;
  if (item->control == nullptr && !IsPendingField(*item)) {
    Press(window, item->command);
    return true;
  }
  if (!enter || item->enterCommand == 0) return false;  // a space is typed
  Press(window, item->enterCommand);
  return true;
}

bool StepRing(WindowRef window, bool backwards) {
  Sync(window);
  const FocusItem* next = window->focus.Step(backwards);
  if (next == nullptr) return false;
  Give(window, *next);
  return true;
}

cairo_rectangle_int_t Outline(WindowRef window, const FocusItem& item) {
  cairo_rectangle_int_t r{item.bounds.left, item.bounds.top, item.bounds.right - item.bounds.left,
                          item.bounds.bottom - item.bounds.top};
  if (item.control != nullptr && window->contentView != nullptr) {
    gtk_widget_translate_coordinates(item.control, window->contentView, 0, 0, &r.x, &r.y);
    r.width = gtk_widget_get_allocated_width(item.control);
    r.height = gtk_widget_get_allocated_height(item.control);
  }
  return r;
}

}  // namespace

void SetFocusItems(WindowRef window, std::vector<FocusItem> items, int preferred) {
  if (window == nullptr || window->window == nullptr) return;
  NameFields(items);
  const int before = FocusedCommand(window);
  window->focus.SetItems(std::move(items), preferred);
  FollowToolkitFocus(window);
  AttachAccessibleItems(window);
  if (const FocusItem* item = window->focus.Current()) Settle(window, *item);
  if (FocusedCommand(window) != before || before == 0) TellAccessibleFocus(window);
}

void SetCancelButton(WindowRef window, int command, bool escapeCancels) {
  if (window == nullptr) return;
  window->focus.cancelCommand = command;
  window->focus.escapeCancels = escapeCancels;
}

int FocusedCommand(WindowRef window) {
  if (!HasItems(window)) return 0;
  const FocusItem* item = Focused(window);
  return item != nullptr ? item->command : 0;
}

void DrawFocusRing(CGContextRef target, WindowRef window, unsigned long light, unsigned long dark) {
  if (target == nullptr || !HasItems(window) || !window->focus.Shown()) return;
  const FocusItem* item = Focused(window);
  if (item == nullptr) return;
  const cairo_rectangle_int_t r = Outline(window, *item);
  const platform::CairoSaved saved(target);
  cairo_set_antialias(target, CAIRO_ANTIALIAS_NONE);
  // Outer line first, then the inner one inside it: each one pixel wide.
  for (int line = 0; line < kRingWidth; ++line) {
    const int d = kRingWidth - line;  // how far outside the item
    const draw::ColourChannels channels = draw::ChannelsOf(line == 0 ? dark : light);
    cairo_set_source_rgb(target, channels.red, channels.green, channels.blue);
    cairo_rectangle(target, r.x - d, r.y - d, r.width + 2 * d, 1);                         // top
    cairo_rectangle(target, r.x - d, r.y + r.height + d - 1, r.width + 2 * d, 1);          // bottom
    cairo_rectangle(target, r.x - d, r.y - d + 1, 1, r.height + 2 * d - 2);                // left
    cairo_rectangle(target, r.x + r.width + d - 1, r.y - d + 1, 1, r.height + 2 * d - 2);  // right
    cairo_fill(target);
  }
}

bool HandleFocusKey(WindowRef window, unsigned keyval, unsigned state) {
  if (!HasItems(window)) return false;
  const unsigned mods =
      state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);
  switch (keyval) {
    case GDK_KEY_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_ISO_Left_Tab:
      if (mods & ~GDK_SHIFT_MASK) return false;
      return StepRing(window, keyval == GDK_KEY_ISO_Left_Tab || (mods & GDK_SHIFT_MASK));
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: return mods == 0 && Activate(window, true);
    case GDK_KEY_space:
    case GDK_KEY_KP_Space: return mods == 0 && Activate(window, false);
    case GDK_KEY_Escape:
      if (mods != 0 || !window->focus.escapeCancels) return false;
      Cancel(window);
      return true;
    case GDK_KEY_w:
    case GDK_KEY_W:
      if (mods != GDK_CONTROL_MASK) return false;
      Cancel(window);
      return true;
    default: return false;
  }
}

bool FocusOnButton(WindowRef window, int command) {
  if (!HasItems(window)) return false;
  const FocusItem* item = window->focus.Find(command);
  if (item == nullptr || item->control != nullptr || IsPendingField(*item)) return false;
  window->focus.MoveTo(command);
  Give(window, *item);
  return true;
}

bool PlaceRing(WindowRef window, int command) {
  return HasItems(window) && window->focus.MoveTo(command);
}

bool HasKeyboardFocus(WindowRef window, int command) {
  if (!HasItems(window) || !gtk_window_has_toplevel_focus(window->window)) return false;
  const FocusItem* item = Focused(window);
  return item != nullptr && item->command == command;
}

void FollowRingIntoField(WindowRef window) {
  if (!HasItems(window)) return;
  const FocusItem* item = window->focus.Current();
  if (item == nullptr || item->control == nullptr) return;
  GtkWidget* focus = ToolkitFocus(window);
  if (focus != nullptr && focus != window->contentView) return;
  gtk_widget_grab_focus(item->control);
}

void PressFocusButton(WindowRef window, int command) {
  if (!HasItems(window)) return;
  const FocusItem* item = window->focus.Find(command);
  if (item == nullptr || item->control != nullptr || IsPendingField(*item)) return;
  Press(window, command);
}

}  // namespace winlayer
