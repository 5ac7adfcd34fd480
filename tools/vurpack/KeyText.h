// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which key texts make a container key worth having. The launcher reads any key text;
// the tool refuses to make new containers for the ones that protect nothing.
#pragma once

#include <optional>
#include <string>

namespace vurpack {

// Why a new container must not be made for keyText, in one line, or nullopt when it may:
// a text that gives no key (empty, over 762 characters, or a first group of 255), a text
// with no group of digits (every such text of its length gives the same key), or a key of
// 1, 2, 4 or 8 bytes (it cancels out in the mask pass: any key of that length opens it).
std::optional<std::string> KeyTextProblem(const std::string& keyText);

}  // namespace vurpack
