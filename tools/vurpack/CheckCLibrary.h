// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
//
// The check of which C library a bundle's launcher needs: the launcher travels to every
// player's machine, and one that needs a newer glibc than the player has does not start
// at all.
#pragma once

#include <functional>
#include <string>

namespace vurpack {

// The oldest glibc every maintained desktop Linux has, unless VURPACK_GLIBC_BASELINE names
// another ("2.28").
std::string GlibcBaseline();

// Prints on stdout which glibc the launcher needs at least; calls warn(where, what) when it
// needs more than the baseline, naming the distributions it then does not start on, or
// when its tables cannot be read. A file that is not an ELF program says nothing here.
void CheckCLibrary(const std::string& launcher,
                   const std::function<void(const std::string&, const std::string&)>& warn);

}  // namespace vurpack
