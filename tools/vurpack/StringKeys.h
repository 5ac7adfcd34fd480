// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Every string-table key the launcher looks up: where its text shows, what it means, what
// its arguments are, and a starting text. vurpack init writes the strings file from it and
// check names a missing key's meaning from it.
#pragma once

#include <span>
#include <string_view>

namespace vurpack {

struct StringKey {
  std::string_view key;
  std::string_view where;  // the screen, box or dialog it shows in
  std::string_view meaning;
  std::string_view arguments;  // "" when it takes none
  std::string_view text;       // a starting text (the strings file's own escapes)
  bool optional = false;       // a screen-reader name with a built-in default: never missed
};

std::span<const StringKey> StringKeys();

// The entry for key, or null.
const StringKey* FindStringKey(std::string_view key);

}  // namespace vurpack
