// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The checks of the files a manifest names: the skin pictures decode at their size, and
// nothing is packed from outside the product folder without a word.
#include <cstdlib>
#include <filesystem>

#include "platform/UniqueHandle.h"
#include "tools/vurpack/Checks.h"

namespace vurpack {

namespace {

namespace fs = std::filesystem;

// What the player sees of a picture the screen cannot use.
std::string Lacks(const std::string& which) {
  if (which == "lower") {
    return "the start screen lacks what it draws from it (the band, Play, the link and panel "
           "buttons) and the tell-a-friend dialog its buttons";
  }
  return "the start screen lacks its artwork above the band";
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The file's real path, or "" when it has none (missing).
std::string RealPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return "";
  std::string out = real;
  std::free(real);
  return out;
}

bool IsInside(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         (folder.back() == '/' || path[folder.size()] == '/');
}

void CheckLinked(const std::string& path, const std::string& what, const std::string& folder,
                 Findings& findings) {
  if (path.empty() || folder.empty()) return;
  std::error_code code;
  const std::string lexical = fs::absolute(path, code).lexically_normal().string();
  const std::string real = RealPath(path);
  const std::string realFolder = RealPath(folder);
  // Only a link on the way: a path the publisher wrote out in full is what they meant.
  if (real.empty() || realFolder.empty() || real == lexical || IsInside(real, realFolder)) return;
  findings.Warning(path, what +
                             " is reached through a link that leads out of the product folder "
                             "(" +
                             realFolder + "): what is packed is " + real);
}

}  // namespace

void CheckPictures(const PublisherFiles& files, Findings& findings) {
  for (const PictureFile& picture : files.pictures) {
    if (!picture.given) {
      if (!files.launchAtOnce)
        findings.Error(picture.where, "no " + picture.which + " picture", Lacks(picture.which));
      continue;
    }
    const std::string named =
        picture.path.empty() ? "the " + picture.which + " picture" : picture.path;
    const PictureProbe& probe = picture.probe;
    if (probe.tooLarge) {
      findings.Error(picture.where, named + " is " + TooLargeText(probe),
                     "the launcher does not decode it: " + Lacks(picture.which));
    } else if (!probe.decodes) {
      findings.Error(picture.where,
                     named + " is not a JPEG or PNG picture that decodes whole (it looks like " +
                         probe.format + ")",
                     Lacks(picture.which));
    } else if (!files.launchAtOnce &&
               (probe.width < picture.width || probe.height < picture.height)) {
      // Larger is fine: the screen cuts from the top-left corner.
      findings.Error(picture.where,
                     named + " is " + Size(probe.width, probe.height) + ", smaller than the " +
                         Size(picture.width, picture.height) + " the screen is drawn for",
                     "the screen cuts its pieces from fixed places of a picture that size");
    }
  }
}

void CheckLinkedFiles(const PublisherFiles& files, Findings& findings) {
  CheckLinked(files.stringsPath, "the strings file", files.folder, findings);
  for (const PictureFile& picture : files.pictures)
    CheckLinked(picture.path, "the " + picture.which + " picture", files.folder, findings);
}

}  // namespace vurpack
