// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/internal/AccessibleField.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include "winlayer/internal/AccessibleButton.h"
#include "winlayer/internal/DialogLoop.h"

namespace {

// Adds no data of its own; the parent must come first because GObject treats a pointer to this
// struct as one to its parent.
struct FieldAccessible {
  GtkEntryAccessible parent;
};
struct FieldAccessibleClass {
  GtkEntryAccessibleClass parent_class;
};

}  // namespace

G_DEFINE_TYPE(FieldAccessible, vur_field_accessible, GTK_TYPE_ENTRY_ACCESSIBLE)

namespace {

// The entry's own states come first, from the parent class. While input is held, sensitive and
// enabled are then taken out, so a reader is not told the field can be used.
AtkStateSet* FieldStates(AtkObject* object) {
  AtkStateSet* states = ATK_OBJECT_CLASS(vur_field_accessible_parent_class)->ref_state_set(object);
  if (winlayer::InputHeld()) winlayer::DropSensitive(states);
  return states;
}

}  // namespace

static void vur_field_accessible_class_init(FieldAccessibleClass* klass) {
  ATK_OBJECT_CLASS(klass)->ref_state_set = FieldStates;
}

static void vur_field_accessible_init(FieldAccessible*) {}

namespace winlayer {

GType AccessibleFieldType() { return vur_field_accessible_get_type(); }

}  // namespace winlayer
