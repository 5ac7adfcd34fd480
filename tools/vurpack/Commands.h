// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The commands of vurpack; each returns the process's exit status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vurpack {

struct Manifest;

struct BuildChecks {
  bool strict = false;     // a warning stops the build too
  bool unchecked = false;  // no checker and no key-text form rule (weak keys stay refused):
                           // for test containers that the launcher must cope with
};
int Build(const std::string& manifest, const std::string& keyText, const std::string& out,
          const std::optional<std::string>& maskHex, const BuildChecks& checks = {});
int Inspect(const std::string& container, const std::string& keyText);
int Check(const std::string& container, const std::string& keyText, bool strict = false);
// A manifest and the files it names, through the checker alone.
int CheckManifest(const std::string& manifest, bool strict);
int Dump(const std::string& container, const std::string& keyText, const std::string& out);

// The container bytes a manifest and a key text give, or nullopt with *error in one line
// (a key text that is not one, or a weak one). *loaded, when given, receives the manifest
// as read. unchecked lets a key text of another form through, as Build's option does.
std::optional<std::vector<uint8_t>> MakeContainer(const std::string& manifestPath,
                                                  const std::string& keyText,
                                                  const std::optional<std::string>& maskHex,
                                                  std::string* error, Manifest* loaded = nullptr,
                                                  bool unchecked = false);

// An icon is a small picture; a larger file is not one, to bundle or to check alike.
inline constexpr size_t kMaxIconBytes = 4 * 1024 * 1024;

struct BundleRequest {
  std::string manifest;
  std::string keyText;
  std::string game;                     // an executable file or a <Name>.app folder
  std::string out;                      // the bundle folder to make; must not exist
  std::optional<std::string> icon;      // a PNG
  std::optional<std::string> launcher;  // default: the one installed beside vurpack
  std::optional<std::string> interfaceFile;
  std::optional<std::string> maskHex;
  bool strict = false;                       // a warning of the checker stops it too
  std::optional<std::string> applicationId;  // reverse-DNS: metainfo, hicolor icons, app id
};
int Bundle(const BundleRequest& request);

// A bundle folder, checked step by step in the launcher's order of start-up.
int CheckBundle(const std::string& bundle, bool strict);

// A starting product in folder: manifest, strings, template skins, a stand-in game.
int Init(const std::string& folder);

struct PreviewRequest {
  std::string source;                  // a manifest, a container or a bundle folder
  std::optional<std::string> keyText;  // needed for a bare container
  std::string out;
};
int Preview(const PreviewRequest& request);

}  // namespace vurpack
