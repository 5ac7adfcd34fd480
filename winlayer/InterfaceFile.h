// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The interface file "VUR" (a GtkBuilder file, <bundle>/Contents/Resources/VUR.ui) and
// the lookups by identifier. A builder id "SSSS:N" names the view or control whose ID is
// (signature 'SSSS', number N); "0:N" has the signature 0. Anything after a '#' is not
// part of the ID, so one file can hold the same ID in two windows ("mVue:101#VUR").
//
// Use: LoadWindow("VUR") gives a new, hidden VurWindow with its content view found (one
// window per load, the file is closed again); FindControl(window, 'SSSS', N) finds an
// edit field; winlayer::DisposeWindow (WindowHandle.h) ends the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ControlId.h"
#include "winlayer/WinTypes.h"

// Only pointers to the toolkit's objects pass here, so includers need not see GTK.
typedef struct _GtkWindow GtkWindow;

namespace winlayer {

using platform::ControlId;
using platform::FourCharCode;
using platform::kContentViewNumber;
using platform::kContentViewSignature;
using platform::ParseControlId;

// <bundle>/Contents/Resources/VUR.ui
std::string InterfaceFilePath();

// Loads the window called name from the bundle's interface file. Null when the file or
// the window cannot be loaded or the object is not a window; *error (when given) then
// says which file and what is wrong. The file is read only as a regular file, and the
// builder sees it only within the bounds of InterfaceFileGuard.h (1 MiB, 64 levels).
VurWindow* LoadWindow(const char* name, std::string* error = nullptr);

// The same from the interface file at path (tests use their own files).
VurWindow* LoadWindowFromFile(const std::string& path, const char* name,
                              std::string* error = nullptr);

// The widget of window whose ID is (signature, number); null when there is none.
GtkWidget* FindWidgetById(GtkWidget* root, ControlId id);
GtkWidget* FindControl(VurWindow* window, uint32_t signature, int number);

// The content view ('mVue', 101) inside a toplevel.
GtkWidget* FindContentView(GtkWindow* window);

}  // namespace winlayer
