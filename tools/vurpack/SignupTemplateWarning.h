// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A sign-up template whose own text holds characters the launcher sends percent-encoded
// (a space, a control, non-ASCII, "<>\^`{|}): it works, but the publisher may not mean the
// server to see them so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vurpack {

// The warning naming each such character once, in order; nullopt when there is none.
std::optional<std::string> SignupTemplateWarning(std::u16string_view templ);

}  // namespace vurpack
