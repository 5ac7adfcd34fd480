// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/AccessibleButton.h"

#include <gtk/gtk.h>

#include "platform/TextCodec.h"
#include "winlayer/FocusKeys.h"
#include "winlayer/internal/ActiveWindow.h"
#include "winlayer/internal/DialogLoop.h"
#include "winlayer/internal/Window.h"

namespace {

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

}  // namespace

static void vur_button_accessible_component_init(AtkComponentIface* iface);
static void vur_button_accessible_action_init(AtkActionIface* iface);

G_DEFINE_TYPE_WITH_CODE(ButtonAccessible, vur_button_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT,
                                              vur_button_accessible_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION,
                                                  vur_button_accessible_action_init))

namespace {

ButtonAccessible* AsButton(gpointer object) { return reinterpret_cast<ButtonAccessible*>(object); }

AtkObject* ButtonParent(AtkObject* object) { return AsButton(object)->view; }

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

// Its place among the view's children, asked of the view as a reader would.
gint ButtonIndex(AtkObject* object) {
  AtkObject* view = AsButton(object)->view;
  if (view == nullptr) return -1;
  const gint count = atk_object_get_n_accessible_children(view);
  for (gint i = 0; i < count; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(view, i);
    if (child != nullptr) g_object_unref(child);
    if (child == object) return i;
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
  if (winlayer::InputHeld()) winlayer::DropSensitive(states);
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

}  // namespace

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

AtkObject* NewAccessibleButton(AtkObject* view, const FocusItem& item) {
  auto* button = AsButton(g_object_new(vur_button_accessible_get_type(), nullptr));
  button->command = item.command;
  AtkObject* object = ATK_OBJECT(button);
  atk_object_set_role(object, ATK_ROLE_PUSH_BUTTON);
  atk_object_set_name(object, platform::Utf16ToUtf8(item.name).c_str());
  button->view = view;
  return object;
}

int AccessibleButtonCommand(AtkObject* button) { return AsButton(button)->command; }

void ReleaseAccessibleButton(AtkObject* button) { AsButton(button)->view = nullptr; }

void DropSensitive(AtkStateSet* states) {
  atk_state_set_remove_state(states, ATK_STATE_SENSITIVE);
  atk_state_set_remove_state(states, ATK_STATE_ENABLED);
}

}  // namespace winlayer
