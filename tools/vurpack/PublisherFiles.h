// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// A publisher's files as the checker sees them, the same whether they come from a
// manifest (each item with its file and line) or from a built container (each item named
// by the container and its entry): the string-table entries, the two pictures, the
// request templates.
#pragma once

#include <string>
#include <vector>

#include "tools/vurpack/PictureProbe.h"

namespace vurpack {

struct EntryText {
  std::string where;  // "FILE:LINE", or the container and the entry's key
  std::string text;   // "key=value" as written (UTF-8)
};

struct PictureFile {
  std::string which;  // "lower" or "upper"
  std::string where;  // the manifest line naming it, or the container
  bool given = false;
  PictureProbe probe;
  int width = 0;  // the size the screen is drawn for
  int height = 0;
  std::string path;  // the file the manifest names, resolved; "" from a container
};

struct TemplateText {
  std::string item;   // "subscribe_url" or "tell_a_friend_url"
  std::string where;  // the manifest line, or the container
  std::string text;   // UTF-8
};

struct PublisherFiles {
  std::string subject;        // the manifest or the container, for the summary line
  std::string folder;         // the product folder; "" from a container
  bool launchAtOnce = false;  // the start screen is never shown
  std::string stringsWhere;   // where a missing entry is reported
  std::string stringsPath;    // the strings file, resolved; "" when none or from a container
  std::vector<EntryText> entries;
  std::vector<PictureFile> pictures;
  std::vector<TemplateText> templates;
  std::string launcher;  // the launcher the bundle ships; "" when not known
};

}  // namespace vurpack
