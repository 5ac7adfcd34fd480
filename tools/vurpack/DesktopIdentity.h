// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What a bundle with an application id carries for the desktop besides its .desktop entry:
// the id itself for the launcher, the AppStream metainfo, and the icon in hicolor sizes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vurpack {

struct DesktopIdentityRequest {
  std::string applicationId;        // checked already
  std::string name;                 // UTF-8: the product name
  std::string homepage;             // UTF-8: the product's link address, or ""
  std::optional<std::string> icon;  // the publisher's PNG, already known to decode
};

struct BundleFile {
  std::string path;  // relative to the bundle folder
  std::string data;
};

struct DesktopIdentityFiles {
  std::vector<BundleFile> files;
  bool themedIcon = false;  // icons were made: the entry names its icon by the id
};

// The files, or nullopt with *error when the icon's sizes cannot be made.
std::optional<DesktopIdentityFiles> MakeDesktopIdentity(const DesktopIdentityRequest& request,
                                                        std::string* error);

}  // namespace vurpack
