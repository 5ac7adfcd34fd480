// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The freedesktop .desktop entry that puts a bundle in the desktop's application menu.
#pragma once

#include <optional>
#include <string>

namespace vurpack {

struct DesktopEntryFields {
  std::string name;         // UTF-8: the product name
  std::string executable;   // absolute path of the bundle's launcher
  std::string icon;         // absolute path of an icon file, or an icon name
  std::string windowClass;  // the launcher's WM_CLASS class, so the desktop matches its window
};

// The entry's text, or nullopt with *error when a field cannot be written into one (a
// path that is not UTF-8 or holds a control character).
std::optional<std::string> DesktopEntryText(const DesktopEntryFields& fields, std::string* error);

}  // namespace vurpack
