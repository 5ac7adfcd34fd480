// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which key texts make a container key worth having. The launcher reads any key text;
// the tool refuses to make new containers for the ones that protect nothing.
#pragma once

#include <optional>
#include <string>

namespace vurpack {

// Why a new container must not be made for keyText, in one line, or nullopt when it may:
// a text over 762 characters, a text that is not groups of three decimal digits 000 to 254
// (a group of letters gives the byte 255 whatever they are, so such texts collide), or a
// key of 1, 2, 4 or 8 bytes (it cancels out in the mask pass: any key of that length
// opens it).
std::optional<std::string> KeyTextProblem(const std::string& keyText);

// The weak-key refusals alone (length, a key that cancels out), for a test container
// built --unchecked.
std::optional<std::string> WeakKeyProblem(const std::string& keyText);

// A new strong key text: thirteen random groups of three digits, 000 to 254.
std::string RandomKeyText();

}  // namespace vurpack
