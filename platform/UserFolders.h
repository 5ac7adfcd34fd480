// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The user's folders for configuration and for runtime files, by the XDG base directory
// rules: a variable that is unset, empty or relative is ignored (a relative one would put
// the files wherever the launcher happens to be started from), and so is a HOME that is
// empty or relative, the password database's home standing in. Read afresh on each call,
// unlike GLib's, which keeps its first answer.
#pragma once

#include <string>

namespace platform {

// $HOME when it is absolute, else the password database's home when that is; else "".
std::string UserHomeFolder();

// $XDG_CONFIG_HOME, else <home>/.config; "" when there is no absolute folder to use.
std::string UserConfigFolder();

// $XDG_RUNTIME_DIR, else (as GLib does) the cache folder: $XDG_CACHE_HOME, else
// <home>/.cache; "" when there is no absolute folder to use.
std::string UserRuntimeFolder();

}  // namespace platform
