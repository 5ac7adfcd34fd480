// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What an interface file holds, read as text without a display: each top-level window's
// builder id and the ids of the objects inside it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vurpack {

struct InterfaceFileScan {
  std::map<std::string, std::vector<std::string>> windows;  // window id -> ids inside it
};

// nullopt, with *error saying where, when the file cannot be read or is not well-formed.
std::optional<InterfaceFileScan> ScanInterfaceFile(const std::string& path, std::string* error);

// What the launcher looks up in window `window` and cannot find, one phrase each
// ("has no window \"VUR\"", "window \"TellAFriend\" has no field number 4"); empty when
// all is there.
std::vector<std::string> MissingParts(const InterfaceFileScan& scan, const std::string& window);

}  // namespace vurpack
