// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A product's reverse-DNS application id ("com.example.LanternMoth"): the name of its
// .desktop entry and AppStream metainfo, its icon's name and the launcher's Wayland app id.
// vurpack bundle writes it into the bundle; the launcher reads it back from there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace product {

// At least two dot-separated elements of ASCII letters, digits and '_', none empty or
// starting with a digit, 255 characters at most: a D-Bus well-known name without '-',
// which every desktop, app store and compositor accepts as an id. Otherwise false, and
// *why (when given) says what is wrong.
bool IsApplicationId(std::string_view id, std::string* why = nullptr);

// The id an application id file holds (one line; a final line feed is allowed), or nullopt
// with *why (when given) saying what is wrong: no such file, not readable, too large, or
// no valid id in it.
std::optional<std::string> ApplicationIdInFile(const std::string& path, std::string* why = nullptr);

// The id in the bundle's <Resources>/vur_mac/app-id (one line; a final line feed is
// allowed); nullopt when there is no such file, or it holds no valid id.
std::optional<std::string> BundleApplicationId();

}  // namespace product
