// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The identity a product's windows carry on the desktop: an application id (the program
// name behind WM_CLASS's instance part and the Wayland app id, and the .desktop entry's
// file name) and a window class, both made from the product name, plus the bundle's icon.
#pragma once

#include <string>

namespace product {

struct Identity {
  std::string applicationId;  // "lantern-moth": lower-case ASCII words joined by '-'
  std::string windowClass;    // "LanternMoth": the same words, each capitalised
};

// Only ASCII letters and digits make words; everything else separates them. A name with
// no such character (or no name) gives the launcher's own identity, "vur" and "Vur".
Identity IdentityOf(const std::u16string* productName);

// IdentityOf, with the bundle's own application id (vur_mac/app-id) in place of the made
// one when the bundle has a valid one: what the launcher's windows carry.
Identity BundleIdentity(const std::u16string* productName);

// The optional icon file beside the container: <Resources>/vur_mac/icon.png.
std::string BundleIconPath();

}  // namespace product
