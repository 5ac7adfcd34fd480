// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The application's stored preferences: one GKeyFile, $XDG_CONFIG_HOME/vur/preferences
// (default ~/.config/vur/preferences), written out atomically on every change. A save holds
// a lock on the folder from reading the file to renaming the new one into place, so saves
// of several processes at the same time take turns and lose nothing; the new contents go
// through preferences.new, a file each save creates itself (whatever stands at that name -
// a file a killed save left, a FIFO, a link, a folder - is removed first, never written
// through). Any key text is kept exactly: keys are stored in a reversible encoding that the
// key-file format can hold. A file that cannot be parsed reads as holding nothing, and the
// next write keeps it, renamed, beside the new one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file the preferences live in (platform/UserFolders.h gives the folder); "" when there
// is no absolute folder for it.
std::string PreferencesPath();

// True when any value is stored under key.
bool HasPreference(std::u16string_view key);

// The value stored under key, if any.
std::optional<std::u16string> GetPreference(std::u16string_view key);

// Stores value under key and writes the file before it returns; false when it could not
// be written: the preference is then not stored, the file is as it was, and *error (when
// given) names the file and why. A folder or file of another user is refused so.
bool SetPreference(std::u16string_view key, std::u16string_view value,
                   std::string* error = nullptr);

// The key as written in the file, and back. Letters, digits, "_", "-" and "." stand for
// themselves; every other code unit is written as "%" and four hex digits; the empty key
// is a lone "%". DecodePreferenceKey gives nullopt for a text no key encodes to.
std::string EncodePreferenceKey(std::u16string_view key);
std::optional<std::u16string> DecodePreferenceKey(std::string_view stored);

}  // namespace platform
