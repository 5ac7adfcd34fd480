// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/ApplicationId.h"

#include <algorithm>

#include "platform/BundlePath.h"
#include "platform/RegularFile.h"

namespace product {

namespace {

// Validates reverse-DNS application ids and reads one from a file. BundleApplicationId only builds
// the path for ApplicationIdInFile, which reads the file, drops a final line feed and has
// IsApplicationId judge the rest. Reasons travel back through the optional why strings, which are
// written only on failure.
constexpr size_t kMaxIdLength = 255;

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Returns false so that a check can record its reason and fail in one statement.
bool Refuse(std::string* why, const std::string& what) {
  if (why != nullptr) *why = what;
  return false;
}

}  // namespace

bool IsApplicationId(std::string_view id, std::string* why) {
  if (id.empty()) return Refuse(why, "it is empty");
  if (id.size() > kMaxIdLength) return Refuse(why, "it is longer than 255 characters");
  size_t elements = 0;
  size_t start = 0;
  // The bound includes id.size() so that a final dot is caught: "com." leaves start at 4, the
  // size, and the element there is empty. For "com.example" the last dot is taken as 11, start
  // becomes 12 and the loop ends with two elements.
  while (start <= id.size()) {
    const size_t dot = std::min(id.find('.', start), id.size());
    const std::string_view element = id.substr(start, dot - start);
    if (element.empty()) return Refuse(why, "it has an empty element (two dots, or one at an end)");
    if (element[0] >= '0' && element[0] <= '9')
      return Refuse(why, "the element \"" + std::string(element) + "\" starts with a digit");
    for (char c : element) {
      if (!IsIdCharacter(c))
        return Refuse(why, "it holds \"" + std::string(1, c) +
                               "\" (only ASCII letters, digits, '_' and the dots between)");
    }
    ++elements;
    start = dot + 1;
  }
  if (elements < 2)
    return Refuse(why, "it is not reverse-DNS (at least two elements, e.g. com.example.Game)");
  return true;
}

std::optional<std::string> ApplicationIdInFile(const std::string& path, std::string* why) {
  // Far more than any id: a larger file is not ours.
  constexpr size_t kMaxFileBytes = 1024;
  platform::RegularFileError error = platform::RegularFileError::kNone;
  const auto bytes = platform::ReadRegularFile(path, kMaxFileBytes, &error);
  if (!bytes) {
    if (why != nullptr) *why = platform::Describe(error);
    return std::nullopt;
  }
  std::string id(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // Only one line feed goes: a second one, or a carriage return before it, stays in id and is
  // refused as a character.
  if (!id.empty() && id.back() == '\n') id.pop_back();
  std::string invalid;
  if (!IsApplicationId(id, &invalid)) {
    // The reason from IsApplicationId is wrapped, so that the caller can tell a bad id from a file
    // that could not be read.
    if (why != nullptr) *why = "not an application id (" + invalid + ")";
    return std::nullopt;
  }
  return id;
}

std::optional<std::string> BundleApplicationId() {
  return ApplicationIdInFile(platform::ResourcesPath() + "/" + platform::kApplicationIdFile);
}

}  // namespace product
