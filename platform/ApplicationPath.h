// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// What "the application at a path" means here: a folder <Name>.app runs
// <Name>.app/Contents/MacOS/<Name>, any other path is run as the program itself. The
// name the system reports for it is <Name> for a folder and the file name otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ApplicationAtPath {
  std::string executable;
  std::string workingDirectory;  // the folder that holds the executable
  std::string name;              // bytes of the reported name
};

// nullopt, with a reason in *error, for a path that cannot name an application: empty,
// a folder whose name does not end in ".app", or ".app" alone.
std::optional<ApplicationAtPath> ResolveApplication(std::string_view path, std::string* error);

}  // namespace platform
