// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What an interface file must be before the toolkit's builder sees it: not larger than
// any window layout needs, and not nested deeper than one. The builder and the toolkit's
// size requests recurse once per level, so a file of thousands of nested boxes would
// otherwise overflow the stack.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace winlayer {

// Our own file is under 5 KB and 7 elements deep.
inline constexpr size_t kMaxInterfaceFileBytes = 1 << 20;
inline constexpr int kMaxInterfaceDepth = 64;

// Nullopt when bytes are at most kMaxInterfaceFileBytes of well-formed markup whose
// elements nest at most kMaxInterfaceDepth deep; otherwise what is wrong, in a few words.
// The scan keeps no stack of its own beyond a counter.
std::optional<std::string> CheckInterfaceFile(std::span<const std::byte> bytes);

}  // namespace winlayer
