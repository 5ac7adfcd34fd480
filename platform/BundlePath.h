// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Where the launcher's bundle lies: the running program sits in <B>/Contents/MacOS/,
// so the bundle is <B>; a program anywhere else takes its own folder as the bundle.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The main bundle's path, without a trailing slash; "" when /proc/self/exe cannot be read.
const std::string& MainBundlePath();

// The bundle's own files, where the launcher reads them and the packing tool writes and
// checks them. Folders are relative to the bundle, files to its resources folder.
inline constexpr const char* kProgramFolder = "Contents/MacOS";
inline constexpr const char* kResourcesFolder = "Contents/Resources";
inline constexpr const char* kLauncherName = "vur";  // in kProgramFolder
inline constexpr const char* kConfigurationFile = ".cfg.txt";
inline constexpr const char* kInterfaceFile = "VUR.ui";
inline constexpr const char* kContainerFolder = "vur_mac";
inline constexpr const char* kContainerFile = "vur_mac/vur.vur";
inline constexpr const char* kIconFile = "vur_mac/icon.png";         // optional
inline constexpr const char* kApplicationIdFile = "vur_mac/app-id";  // optional

// <bundle>/Contents/Resources
std::string ResourcesPath();

// The folder part of a path to a program, and the bundle rule above applied to it.
std::string BundlePathForExecutable(const std::string& executablePath);

// <B> for a program in <B>/Contents/MacOS/, nullopt for one anywhere else.
std::optional<std::string> EnclosingBundle(const std::string& executablePath);

// The running program's own path (/proc/self/exe); "" when it cannot be read.
std::string ExecutablePath();

// Whether path names the running program itself, directly or through links: the same
// file as /proc/self/exe (device and inode, so a hard link counts) or the same real path.
bool IsOwnExecutable(const std::string& path);

}  // namespace platform
