// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The publisher's description of a product: a small key file naming every item of the
// container's record. README.md in this folder gives the format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vurpack {

struct PictureSource {
  std::string name;            // the block's name (Mac Roman bytes)
  std::vector<uint8_t> bytes;  // the picture file, as it is; empty when none is given
  std::string path;            // the file as the manifest names it, resolved; "" for none
  std::string where;           // "manifest:LINE" of the item naming it
};

struct Manifest {
  bool launchAtOnce = false;
  std::u16string productName;
  std::u16string linkUrl;
  std::u16string subscribeUrl;
  std::u16string tellAFriendUrl;
  bool noTellAFriend = false;
  std::string tableName;                // Mac Roman bytes
  std::vector<std::u16string> entries;  // "key=value", escapes as written
  PictureSource lower;
  PictureSource upper;

  // Where each item was written, for the checker's messages.
  std::string path;                      // the manifest
  std::string folder;                    // the product folder: the manifest's own
  std::string stringsPath;               // the strings file, resolved; "" when none
  std::string stringsWhere;              // "manifest:LINE" of [strings] file (or name)
  std::vector<std::string> entryPlaces;  // "FILE:LINE" of each of entries, in order
  std::string launchAtOnceWhere, subscribeWhere, tellAFriendWhere;
};

// Reads and checks the manifest at path; nullopt with *error saying what is wrong.
std::optional<Manifest> LoadManifest(const std::string& path, std::string* error);

// The record bytes the manifest describes.
std::vector<uint8_t> EncodeRecord(const Manifest& manifest);

}  // namespace vurpack
