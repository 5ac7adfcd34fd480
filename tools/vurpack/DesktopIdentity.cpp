// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "tools/vurpack/DesktopIdentity.h"

#include "platform/BundlePath.h"
#include "tools/vurpack/HicolorIcons.h"
#include "tools/vurpack/Metainfo.h"

namespace vurpack {

std::optional<DesktopIdentityFiles> MakeDesktopIdentity(const DesktopIdentityRequest& request,
                                                        std::string* error) {
  const std::string& id = request.applicationId;
  DesktopIdentityFiles made;
  made.files.push_back(
      {std::string(platform::kResourcesFolder) + "/" + platform::kApplicationIdFile, id + "\n"});
  made.files.push_back({id + ".metainfo.xml", MetainfoText({id, request.name, request.homepage})});
  if (request.icon) {
    auto icons = HicolorIcons(*request.icon, error);
    if (!icons) return std::nullopt;
    for (SizedIcon& icon : *icons) {
      const std::string size = std::to_string(icon.size);
      made.files.push_back({std::string(platform::kResourcesFolder) + "/icons/hicolor/" + size +
                                "x" + size + "/apps/" + id + ".png",
                            std::move(icon.png)});
    }
    made.themedIcon = !icons->empty();
  }
  return made;
}

}  // namespace vurpack
