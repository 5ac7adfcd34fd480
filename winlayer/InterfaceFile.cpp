// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "winlayer/InterfaceFile.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/BundlePath.h"
#include "platform/RegularFile.h"
#include "platform/UniqueHandle.h"
#include "winlayer/InterfaceFileGuard.h"
#include "winlayer/internal/Window.h"

namespace winlayer {
namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// A widget without a name, or with one that isn't in the ID form, has no ID and can never match a
// search.
std::optional<ControlId> OwnId(GtkWidget* widget) {
  const char* name = gtk_buildable_get_name(GTK_BUILDABLE(widget));
  return name ? ParseControlId(name) : std::nullopt;
}

// Depth-first, children in order, since overlays and boxes may hold the fields at any
// depth. An explicit stack, so no nesting can exhaust the call stack.
GtkWidget* Search(GtkWidget* root, const ControlId& id) {
  std::vector<GtkWidget*> pending{root};
  while (!pending.empty()) {
    GtkWidget* widget = pending.back();
    pending.pop_back();
    // The root itself is tested too, and the first match in reading order wins when an ID occurs
    // twice.
    if (auto own = OwnId(widget); own && *own == id) return widget;
    if (!GTK_IS_CONTAINER(widget)) continue;
    // The list is newly allocated but the widgets in it are borrowed, so only the list is freed
    // below.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    const size_t firstChild = pending.size();
    for (GList* item = children; item; item = item->next) {
      pending.push_back(GTK_WIDGET(item->data));
    }
    g_list_free(children);
    // The stack is popped from its end, so the children just added are reversed to come off in
    // order: A, B, C are stored as C, B, A and A is popped next. Starting at firstChild leaves the
    // widgets already waiting in place.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
  }
  return nullptr;
}

// The file's bytes, if it is a regular file the builder may be given.
std::optional<std::vector<std::byte>> ReadInterfaceFile(const std::string& path,
                                                        std::string* error) {
  platform::RegularFileError why = platform::RegularFileError::kNone;
  // The size limit is applied while reading, and the check below works on the bytes in memory. The
  // caller hands those same bytes to the builder, so a file replaced on disk in between can't
  // bring in unchecked content.
  auto bytes = platform::ReadRegularFile(path, kMaxInterfaceFileBytes, &why);
  if (!bytes) {
    SetError(error, path + ": " + platform::Describe(why));
    return std::nullopt;
  }
  if (auto wrong = CheckInterfaceFile(*bytes)) {
    SetError(error, path + ": " + *wrong);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string InterfaceFilePath() {
  return platform::ResourcesPath() + "/" + platform::kInterfaceFile;
}

VurWindow* LoadWindow(const char* name, std::string* error) {
  return LoadWindowFromFile(InterfaceFilePath(), name, error);
}

// Reads and checks the file, has the builder make just the named object, then wraps it in a
// VurWindow. Each failure returns null and puts the path before the reason; on success *error is
// left untouched.
VurWindow* LoadWindowFromFile(const std::string& path, const char* name, std::string* error) {
  if (!name) {
    SetError(error, path + ": no window name given");
    return nullptr;
  }
  const auto bytes = ReadInterfaceFile(path, error);
  if (!bytes) return nullptr;
  platform::GObjectPtr<GtkBuilder> builder(gtk_builder_new());
  // The builder wants a null-terminated list of ids and makes only those objects with their
  // children, so other windows in the file aren't created. The cast is there because the parameter
  // isn't const; the name isn't written to.
  gchar* ids[] = {const_cast<gchar*>(name), nullptr};
  platform::ErrorSlot failure;
  // The length is passed explicitly, so the bytes need no terminating zero.
  if (!gtk_builder_add_objects_from_string(builder.get(),
                                           reinterpret_cast<const gchar*>(bytes->data()),
                                           bytes->size(), ids, failure.out())) {
    SetError(error, path + ": " + (failure ? failure.message() : "cannot be read"));
    return nullptr;
  }
  // This pointer is borrowed from the builder and must not be unreferenced here. It is null when
  // the file has no object of that name, and the type check rejects an object that isn't a window.
  GObject* object = gtk_builder_get_object(builder.get(), name);
  if (!object || !GTK_IS_WINDOW(object)) {
    SetError(error, path + ": no window named \"" + name + "\"");
    return nullptr;
  }
  GtkWindow* window = GTK_WINDOW(object);
  // The builder's reference goes with it; GTK's list of toplevels keeps the window.
  return AdoptWindow(window, FindContentView(window));
}

GtkWidget* FindWidgetById(GtkWidget* root, ControlId id) {
  return root ? Search(root, id) : nullptr;
}

GtkWidget* FindControl(VurWindow* window, uint32_t signature, int number) {
  if (!window || !window->window) return nullptr;
  return FindWidgetById(GTK_WIDGET(window->window), ControlId{signature, number});
}

GtkWidget* FindContentView(GtkWindow* window) {
  // Passing null is harmless, since FindWidgetById tests the root first.
  return FindWidgetById(GTK_WIDGET(window), ControlId{kContentViewSignature, kContentViewNumber});
}

}  // namespace winlayer
