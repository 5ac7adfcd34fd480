// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// An edit field as the toolkit shows it to screen readers, but not sensitive while a request
// holds the input (the field itself stays as it looks).
#pragma once

#include <glib-object.h>

namespace winlayer {

// The accessible type of the process's edit fields (UseAccessibleTypes sets it).
GType AccessibleFieldType();

}  // namespace winlayer
