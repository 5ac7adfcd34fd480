// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The modes an install gives, whatever the umask of the shell that made the files.
#pragma once

#include <filesystem>
#include <string>

namespace vurpack {

// Gives root and every folder under it 0755, every file 0644 and every program (a file
// with its owner's execute bit) 0755, so any user can open what is shipped. Links are
// left as they are. False with *error when a mode cannot be set.
bool SetInstallModes(const std::filesystem::path& root, std::string* error);

}  // namespace vurpack
