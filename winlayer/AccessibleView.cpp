// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The content view's accessible object lists one push button per drawn item of its
// window's focus ring. The view's own accessible type is ours for every drawing area of
// the process (the launcher's drawing areas are its content views); a view whose window
// lists no items has no children, as before. The buttons are AccessibleButton.cpp's, the
// edit fields' own type AccessibleField.cpp's.
#include "winlayer/internal/AccessibleView.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/TextCodec.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/internal/AccessibleButton.h"
#include "winlayer/internal/AccessibleField.h"
#include "winlayer/internal/Window.h"

namespace {

struct ViewAccessible {
  GtkWidgetAccessible parent;
  GPtrArray* buttons;  // the buttons' accessible objects (AccessibleButton.h), owned
  int focused;         // the command last told as focused; 0 for none
};
struct ViewAccessibleClass {
  GtkWidgetAccessibleClass parent_class;
};

}  // namespace

G_DEFINE_TYPE(ViewAccessible, vur_view_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)

namespace {

ViewAccessible* AsView(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_TYPE(object, vur_view_accessible_get_type())
             ? reinterpret_cast<ViewAccessible*>(object)
             : nullptr;
}

AtkObject* ButtonAt(ViewAccessible* view, guint index) {
  return index < view->buttons->len ? ATK_OBJECT(g_ptr_array_index(view->buttons, index)) : nullptr;
}

gint ViewChildren(AtkObject* object) {
  ViewAccessible* view = AsView(object);
  return view != nullptr ? static_cast<gint>(view->buttons->len) : 0;
}

AtkObject* ViewChild(AtkObject* object, gint index) {
  ViewAccessible* view = AsView(object);
  if (view == nullptr || index < 0) return nullptr;
  AtkObject* button = ButtonAt(view, static_cast<guint>(index));
  return button != nullptr ? ATK_OBJECT(g_object_ref(button)) : nullptr;
}

// The view is named as its window is titled: the product's name on the start screen.
const gchar* ViewName(AtkObject* object) {
  const gchar* own = ATK_OBJECT_CLASS(vur_view_accessible_parent_class)->get_name(object);
  if (own != nullptr && *own != '\0') return own;
  GtkWidget* view = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
  GtkWidget* toplevel = view != nullptr ? gtk_widget_get_toplevel(view) : nullptr;
  return GTK_IS_WINDOW(toplevel) ? gtk_window_get_title(GTK_WINDOW(toplevel)) : nullptr;
}

void ViewInitialize(AtkObject* object, gpointer data) {
  ATK_OBJECT_CLASS(vur_view_accessible_parent_class)->initialize(object, data);
  atk_object_set_role(object, ATK_ROLE_PANEL);
}

void ViewFinalize(GObject* object) {
  GPtrArray* buttons = reinterpret_cast<ViewAccessible*>(object)->buttons;
  for (guint i = 0; i < buttons->len; ++i) {
    winlayer::ReleaseAccessibleButton(ATK_OBJECT(g_ptr_array_index(buttons, i)));
  }
  g_ptr_array_unref(buttons);
  G_OBJECT_CLASS(vur_view_accessible_parent_class)->finalize(object);
}

void SetAccessibleType(GType widget, GType accessible) {
  auto* klass = static_cast<GtkWidgetClass*>(g_type_class_ref(widget));
  gtk_widget_class_set_accessible_type(klass, accessible);
  g_type_class_unref(klass);
}

ViewAccessible* ViewOfWindow(WindowRef window) {
  if (window == nullptr || window->contentView == nullptr) return nullptr;
  return AsView(gtk_widget_get_accessible(window->contentView));
}

// The button takes the focus: its state, the view's active child, and the focus event
// readers follow. The toolkit is told too, so that the view's own focus (the window's
// coming back when a box or dialog closes) is reported as this button's.
void TellFocus(ViewAccessible* view, AtkObject* object) {
  atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
  g_signal_emit_by_name(ATK_OBJECT(view), "active-descendant-changed", object);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  atk_focus_tracker_notify(object);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

bool SameCommands(ViewAccessible* view, const std::vector<const winlayer::FocusItem*>& drawn) {
  if (view->buttons->len != drawn.size()) return false;
  for (guint i = 0; i < view->buttons->len; ++i) {
    if (winlayer::AccessibleButtonCommand(ButtonAt(view, i)) != drawn[i]->command) return false;
  }
  return true;
}

}  // namespace

static void vur_view_accessible_class_init(ViewAccessibleClass* klass) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->initialize = ViewInitialize;
  atk->get_name = ViewName;
  atk->get_n_children = ViewChildren;
  atk->ref_child = ViewChild;
  G_OBJECT_CLASS(klass)->finalize = ViewFinalize;
}

static void vur_view_accessible_init(ViewAccessible* view) {
  view->buttons = g_ptr_array_new_with_free_func(g_object_unref);
  view->focused = 0;
}

namespace winlayer {

void UseAccessibleTypes() {
  static bool set = false;
  if (set) return;
  SetAccessibleType(GTK_TYPE_DRAWING_AREA, vur_view_accessible_get_type());
  SetAccessibleType(GTK_TYPE_ENTRY, AccessibleFieldType());
  set = true;
}

void AttachAccessibleItems(WindowRef window) {
  UseAccessibleTypes();
  ViewAccessible* view = ViewOfWindow(window);
  if (view == nullptr) return;
  std::vector<const FocusItem*> drawn;
  for (const FocusItem& item : window->focus.Items()) {
    if (item.control == nullptr && !IsPendingField(item)) drawn.push_back(&item);
  }
  AtkObject* parent = ATK_OBJECT(view);
  if (SameCommands(view, drawn)) {  // only the names may have changed (the panel button's)
    for (guint i = 0; i < view->buttons->len; ++i) {
      atk_object_set_name(ButtonAt(view, i), platform::Utf16ToUtf8(drawn[i]->name).c_str());
    }
    return;
  }
  while (view->buttons->len > 0) {
    const guint last = view->buttons->len - 1;
    AtkObject* old = ATK_OBJECT(g_object_ref(ButtonAt(view, last)));
    g_ptr_array_remove_index(view->buttons, last);
    g_signal_emit_by_name(parent, "children-changed::remove", last, old);
    ReleaseAccessibleButton(old);
    g_object_unref(old);
  }
  for (const FocusItem* item : drawn) {
    g_ptr_array_add(view->buttons, NewAccessibleButton(parent, *item));
    g_signal_emit_by_name(parent, "children-changed::add", view->buttons->len - 1,
                          g_ptr_array_index(view->buttons, view->buttons->len - 1));
  }
  view->focused = 0;
}

void NoteAccessibleFocus(WindowRef window) {
  ViewAccessible* view = ViewOfWindow(window);
  if (view == nullptr) return;
  const int now = FocusedCommand(window);
  if (now == view->focused) return;
  for (guint i = 0; i < view->buttons->len; ++i) {
    AtkObject* button = ButtonAt(view, i);
    const int command = AccessibleButtonCommand(button);
    if (command == view->focused) {
      atk_object_notify_state_change(button, ATK_STATE_FOCUSED, FALSE);
    }
    if (command == now) TellFocus(view, button);
  }
  view->focused = now;
}

void TellAccessibleFocus(WindowRef window) {
  ViewAccessible* view = ViewOfWindow(window);
  if (view == nullptr) return;
  const int now = FocusedCommand(window);
  for (guint i = 0; i < view->buttons->len; ++i) {
    if (AccessibleButtonCommand(ButtonAt(view, i)) == now) TellFocus(view, ButtonAt(view, i));
  }
  view->focused = now;
}

void NoteInputHeld(bool held) {
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    VurWindow* window = WindowOf(GTK_WIDGET(item->data));
    if (window == nullptr || window->window != item->data) continue;
    for (const FocusItem& focusItem : window->focus.Items()) {
      if (focusItem.control == nullptr) continue;
      AtkObject* field = gtk_widget_get_accessible(focusItem.control);
      atk_object_notify_state_change(field, ATK_STATE_SENSITIVE, !held);
      atk_object_notify_state_change(field, ATK_STATE_ENABLED, !held);
    }
    ViewAccessible* view = ViewOfWindow(window);
    for (guint i = 0; view != nullptr && i < view->buttons->len; ++i) {
      AtkObject* button = ButtonAt(view, i);
      atk_object_notify_state_change(button, ATK_STATE_SENSITIVE, !held);
      atk_object_notify_state_change(button, ATK_STATE_ENABLED, !held);
    }
  }
  g_list_free(toplevels);
}

}  // namespace winlayer
