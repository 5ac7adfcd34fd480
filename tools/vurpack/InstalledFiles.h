// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where vurpack finds the launcher and the interface file it puts into a bundle: beside
// its own executable, in the build tree's layout (bin/vur, share/vur/VUR.ui) and in an
// installed one (bin/vurpack, lib/vur/vur or libexec/vur/vur, share/vur/VUR.ui).
#pragma once

#include <optional>
#include <string>

namespace vurpack {

// The first existing regular file among the places above; nullopt with *error listing
// the places looked at.
std::optional<std::string> FindLauncher(std::string* error);
// The interface file: beside the launcher first (a --launcher of another build), then
// beside vurpack.
std::optional<std::string> FindInterfaceFile(const std::string& launcher, std::string* error);

}  // namespace vurpack
