// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The AppStream metainfo file that lets software centres and app stores list a bundle's
// product: <id>.metainfo.xml beside the bundle's .desktop entry.
#pragma once

#include <string>

namespace vurpack {

struct MetainfoFields {
  std::string id;        // the application id, checked by product::IsApplicationId
  std::string name;      // UTF-8: the product name
  std::string homepage;  // UTF-8: the product's link address, or ""
};

// The metainfo's XML text; every field is escaped for XML.
std::string MetainfoText(const MetainfoFields& fields);

}  // namespace vurpack
