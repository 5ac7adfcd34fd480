// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The content view's accessible object lists one push button per drawn item of its
// window's focus ring. The view's own accessible type is ours for every drawing area of
// the process (the launcher's drawing areas are its content views); a view whose window
// lists no items has no children, as before.
#include "winlayer/AccessibleView.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <string>

#include "platform/TextCodec.h"
#include "winlayer/ActiveWindow.h"
#include "winlayer/DialogLoop.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/Window.h"

namespace {

struct ViewAccessible {
  GtkWidgetAccessible parent;
  GPtrArray* buttons;  // ButtonAccessible*, owned
  int focused;         // the command last told as focused; 0 for none
};
struct ViewAccessibleClass {
  GtkWidgetAccessibleClass parent_class;
};

// A button does not hold its view: the view holds its buttons, and a button outliving it
// (a reader may keep one) is defunct.
struct ButtonAccessible {
  AtkObject parent;
  int command;
  AtkObject* view;  // not held; cleared when the view lets the button go
};
struct ButtonAccessibleClass {
  AtkObjectClass parent_class;
};

// An edit field as the toolkit shows it to readers, but not sensitive while a request
// holds the input (the field itself stays as it looks).
struct FieldAccessible {
  GtkEntryAccessible parent;
};
struct FieldAccessibleClass {
  GtkEntryAccessibleClass parent_class;
};

}  // namespace

static void vur_button_accessible_component_init(AtkComponentIface* iface);
static void vur_button_accessible_action_init(AtkActionIface* iface);

G_DEFINE_TYPE(ViewAccessible, vur_view_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)
G_DEFINE_TYPE(FieldAccessible, vur_field_accessible, GTK_TYPE_ENTRY_ACCESSIBLE)
G_DEFINE_TYPE_WITH_CODE(ButtonAccessible, vur_button_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT,
                                              vur_button_accessible_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION,
                                                  vur_button_accessible_action_init))

namespace {

ViewAccessible* AsView(gpointer object) {
  return G_TYPE_CHECK_INSTANCE_TYPE(object, vur_view_accessible_get_type())
             ? reinterpret_cast<ViewAccessible*>(object)
             : nullptr;
}

ButtonAccessible* AsButton(gpointer object) { return reinterpret_cast<ButtonAccessible*>(object); }

ButtonAccessible* ButtonAt(ViewAccessible* view, guint index) {
  return index < view->buttons->len ? AsButton(g_ptr_array_index(view->buttons, index)) : nullptr;
}

AtkObject* ButtonParent(AtkObject* object) { return AsButton(object)->view; }

void LetGo(ButtonAccessible* button) { button->view = nullptr; }

// The content view a button lies on; null once the view is gone.
GtkWidget* ViewOf(ButtonAccessible* button) {
  AtkObject* parent = button->view;
  if (parent == nullptr || !GTK_IS_ACCESSIBLE(parent)) return nullptr;
  return gtk_accessible_get_widget(GTK_ACCESSIBLE(parent));
}

VurWindow* WindowOfButton(ButtonAccessible* button) {
  GtkWidget* view = ViewOf(button);
  VurWindow* window = view != nullptr ? winlayer::WindowOf(view) : nullptr;
  return window != nullptr && window->contentView == view ? window : nullptr;
}

const winlayer::FocusItem* ItemOf(ButtonAccessible* button, VurWindow** window) {
  *window = WindowOfButton(button);
  return *window != nullptr ? (*window)->focus.Find(button->command) : nullptr;
}

// --- the view ----------------------------------------------------------------------

gint ViewChildren(AtkObject* object) {
  ViewAccessible* view = AsView(object);
  return view != nullptr ? static_cast<gint>(view->buttons->len) : 0;
}

AtkObject* ViewChild(AtkObject* object, gint index) {
  ViewAccessible* view = AsView(object);
  if (view == nullptr || index < 0) return nullptr;
  ButtonAccessible* button = ButtonAt(view, static_cast<guint>(index));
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

// --- a field -----------------------------------------------------------------------

void DropSensitive(AtkStateSet* states) {
  atk_state_set_remove_state(states, ATK_STATE_SENSITIVE);
  atk_state_set_remove_state(states, ATK_STATE_ENABLED);
}

AtkStateSet* FieldStates(AtkObject* object) {
  AtkStateSet* states = ATK_OBJECT_CLASS(vur_field_accessible_parent_class)->ref_state_set(object);
  if (winlayer::InputHeld()) DropSensitive(states);
  return states;
}

void ViewFinalize(GObject* object) {
  GPtrArray* buttons = reinterpret_cast<ViewAccessible*>(object)->buttons;
  for (guint i = 0; i < buttons->len; ++i) LetGo(AsButton(g_ptr_array_index(buttons, i)));
  g_ptr_array_unref(buttons);
  G_OBJECT_CLASS(vur_view_accessible_parent_class)->finalize(object);
}

// --- a button ----------------------------------------------------------------------

gint ButtonIndex(AtkObject* object) {
  ViewAccessible* view = AsView(AsButton(object)->view);
  if (view == nullptr) return -1;
  for (guint i = 0; i < view->buttons->len; ++i) {
    if (g_ptr_array_index(view->buttons, i) == object) return static_cast<gint>(i);
  }
  return -1;
}

AtkStateSet* ButtonStates(AtkObject* object) {
  AtkStateSet* states = atk_state_set_new();
  ButtonAccessible* button = AsButton(object);
  VurWindow* window = nullptr;
  if (ItemOf(button, &window) == nullptr) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  for (AtkStateType s :
       {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_FOCUSABLE, ATK_STATE_VISIBLE}) {
    atk_state_set_add_state(states, s);
  }
  // A request holds all input: no button can be pressed until it ends.
  if (winlayer::InputHeld()) DropSensitive(states);
  if (gtk_widget_get_mapped(window->contentView))
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  // Focused only in the window that has the keyboard, as the toolkit's own controls.
  if (winlayer::FocusedCommand(window) == button->command &&
      winlayer::IsActiveWindow(window->window)) {
    atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  }
  return states;
}

void ButtonExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                   AtkCoordType coordinates) {
  *x = *y = *width = *height = -1;
  VurWindow* window = nullptr;
  const winlayer::FocusItem* item = ItemOf(AsButton(component), &window);
  if (item == nullptr) return;
  int left = 0, top = 0;  // of the view, in the coordinates asked for
  if (coordinates == ATK_XY_SCREEN) {
    GdkWindow* surface = gtk_widget_get_window(window->contentView);
    if (surface == nullptr || !gtk_widget_get_realized(window->contentView)) return;
    gdk_window_get_origin(surface, &left, &top);
    if (!gtk_widget_get_has_window(window->contentView)) {
      GtkAllocation a;
      gtk_widget_get_allocation(window->contentView, &a);
      left += a.x;
      top += a.y;
    }
  } else if (coordinates == ATK_XY_WINDOW) {
    gtk_widget_translate_coordinates(window->contentView, GTK_WIDGET(window->window), 0, 0, &left,
                                     &top);
  }
  *x = left + item->bounds.left;
  *y = top + item->bounds.top;
  *width = item->bounds.right - item->bounds.left;
  *height = item->bounds.bottom - item->bounds.top;
}

gboolean ButtonGrabFocus(AtkComponent* component) {
  ButtonAccessible* button = AsButton(component);
  if (winlayer::InputHeld()) return FALSE;
  VurWindow* window = WindowOfButton(button);
  return window != nullptr && winlayer::FocusOnButton(window, button->command) ? TRUE : FALSE;
}

// A press from a screen reader runs from the main loop, after the reader's call: a press
// may open a modal dialog, and the press's own loop must not run inside the call.
struct PendingPress {
  GtkWidget* view;  // held
  int command;
};

gboolean PressLater(gpointer data) {
  auto* press = static_cast<PendingPress*>(data);
  VurWindow* window = winlayer::WindowOf(press->view);
  // Not through a dialog or box that holds the input of the other windows, nor while a
  // request holds all input (a second request would start inside the first's wait).
  GtkWidget* grab = gtk_grab_get_current();
  if (window != nullptr && !winlayer::InputHeld() && window->contentView == press->view &&
      window->window != nullptr &&
      (grab == nullptr || gtk_widget_get_toplevel(grab) == GTK_WIDGET(window->window))) {
    winlayer::PressFocusButton(window, press->command);
  }
  g_object_unref(press->view);
  delete press;
  return G_SOURCE_REMOVE;
}

gboolean ButtonDoAction(AtkAction* action, gint index) {
  ButtonAccessible* button = AsButton(action);
  GtkWidget* view = ViewOf(button);
  // Refused, as a pointer press is dropped, while a request holds the input.
  if (index != 0 || view == nullptr || WindowOfButton(button) == nullptr || winlayer::InputHeld()) {
    return FALSE;
  }
  g_idle_add(PressLater, new PendingPress{GTK_WIDGET(g_object_ref(view)), button->command});
  return TRUE;
}

gint ButtonActions(AtkAction*) { return 1; }

const gchar* ButtonActionName(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }

const gchar* ButtonActionDescription(AtkAction*, gint index) {
  return index == 0 ? "Presses the button" : nullptr;
}

AtkObject* NewButton(AtkObject* parent, const winlayer::FocusItem& item) {
  auto* button = AsButton(g_object_new(vur_button_accessible_get_type(), nullptr));
  button->command = item.command;
  AtkObject* object = ATK_OBJECT(button);
  atk_object_set_role(object, ATK_ROLE_PUSH_BUTTON);
  atk_object_set_name(object, platform::Utf16ToUtf8(item.name).c_str());
  button->view = parent;
  return object;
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
void TellFocus(ViewAccessible* view, ButtonAccessible* button) {
  AtkObject* object = ATK_OBJECT(button);
  atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
  g_signal_emit_by_name(ATK_OBJECT(view), "active-descendant-changed", object);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  atk_focus_tracker_notify(object);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

bool SameCommands(ViewAccessible* view, const std::vector<const winlayer::FocusItem*>& drawn) {
  if (view->buttons->len != drawn.size()) return false;
  for (guint i = 0; i < view->buttons->len; ++i) {
    if (ButtonAt(view, i)->command != drawn[i]->command) return false;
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

static void vur_field_accessible_class_init(FieldAccessibleClass* klass) {
  ATK_OBJECT_CLASS(klass)->ref_state_set = FieldStates;
}

static void vur_field_accessible_init(FieldAccessible*) {}

static void vur_button_accessible_class_init(ButtonAccessibleClass* klass) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_index_in_parent = ButtonIndex;
  atk->get_parent = ButtonParent;
  atk->ref_state_set = ButtonStates;
}

static void vur_button_accessible_init(ButtonAccessible* button) {
  button->command = 0;
  button->view = nullptr;
}

static void vur_button_accessible_component_init(AtkComponentIface* iface) {
  iface->get_extents = ButtonExtents;
  iface->grab_focus = ButtonGrabFocus;
}

static void vur_button_accessible_action_init(AtkActionIface* iface) {
  iface->do_action = ButtonDoAction;
  iface->get_n_actions = ButtonActions;
  iface->get_name = ButtonActionName;
  iface->get_description = ButtonActionDescription;
}

namespace winlayer {

void UseAccessibleTypes() {
  static bool set = false;
  if (set) return;
  SetAccessibleType(GTK_TYPE_DRAWING_AREA, vur_view_accessible_get_type());
  SetAccessibleType(GTK_TYPE_ENTRY, vur_field_accessible_get_type());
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
      atk_object_set_name(ATK_OBJECT(ButtonAt(view, i)),
                          platform::Utf16ToUtf8(drawn[i]->name).c_str());
    }
    return;
  }
  while (view->buttons->len > 0) {
    const guint last = view->buttons->len - 1;
    AtkObject* old = ATK_OBJECT(g_object_ref(ButtonAt(view, last)));
    g_ptr_array_remove_index(view->buttons, last);
    g_signal_emit_by_name(parent, "children-changed::remove", last, old);
    LetGo(AsButton(old));
    g_object_unref(old);
  }
  for (const FocusItem* item : drawn) {
    g_ptr_array_add(view->buttons, NewButton(parent, *item));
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
    ButtonAccessible* button = ButtonAt(view, i);
    if (button->command == view->focused) {
      atk_object_notify_state_change(ATK_OBJECT(button), ATK_STATE_FOCUSED, FALSE);
    }
    if (button->command == now) TellFocus(view, button);
  }
  view->focused = now;
}

void TellAccessibleFocus(WindowRef window) {
  ViewAccessible* view = ViewOfWindow(window);
  if (view == nullptr) return;
  const int now = FocusedCommand(window);
  for (guint i = 0; i < view->buttons->len; ++i) {
    if (ButtonAt(view, i)->command == now) TellFocus(view, ButtonAt(view, i));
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
      AtkObject* button = ATK_OBJECT(ButtonAt(view, i));
      atk_object_notify_state_change(button, ATK_STATE_SENSITIVE, !held);
      atk_object_notify_state_change(button, ATK_STATE_ENABLED, !held);
    }
  }
  g_list_free(toplevels);
}

}  // namespace winlayer
