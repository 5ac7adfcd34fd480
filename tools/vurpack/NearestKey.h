// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The known name a mistyped one was most likely meant to be, for "did you mean ...?".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vurpack {

// The candidate closest to word (case aside, fewest edits), when it is close enough to be
// a likely typo; "" when none is.
std::string_view NearestKey(std::string_view word, std::span<const std::string_view> candidates);

// " (did you mean PREFIX<nearest>SUFFIX?)", or "" when no candidate is near.
std::string DidYouMean(std::string_view word, std::span<const std::string_view> candidates,
                       std::string_view prefix = "", std::string_view suffix = "");

}  // namespace vurpack
