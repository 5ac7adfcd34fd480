// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
#include "product/ProductIdentity.h"

#include <utility>
#include <vector>

#include "platform/BundlePath.h"
#include "product/ApplicationId.h"

namespace product {

namespace {

// Long enough for any real title; a desktop id has no use for more.
constexpr size_t kMaxIdLength = 64;

// Plain range tests do not depend on the locale and accept any char16_t. An accented letter
// separates words: "Café 2" gives "caf" and "2".
bool IsAsciiAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The narrowing loses nothing, because Words passes only characters that IsAsciiAlnum accepted.
char Lower(char16_t c) { return static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c); }

std::vector<std::string> Words(const std::u16string& name) {
  std::vector<std::string> words;
  std::string word;
  for (char16_t c : name) {
    if (IsAsciiAlnum(c)) {
      word.push_back(Lower(c));
    } else if (!word.empty()) {
      // Pushed only when not empty, so a run of separators adds no empty word and IdentityOf can
      // read the first character of each.
      words.push_back(word);
      word.clear();
    }
  }
  // A name that ends in a letter or digit has no separator to push its last word.
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

Identity IdentityOf(const std::u16string* productName) {
  const std::vector<std::string> words =
      productName != nullptr ? Words(*productName) : std::vector<std::string>{};
  if (words.empty()) return {"vur", "Vur"};
  Identity identity;
  for (const std::string& word : words) {
    // The 1 for the hyphen is counted for the first word too, so a first word of 63 characters
    // fits and one of 64 does not. Stopping here keeps words whole and both names made of the same
    // words.
    if (identity.applicationId.size() + word.size() + 1 > kMaxIdLength) break;
    if (!identity.applicationId.empty()) identity.applicationId += '-';
    identity.applicationId += word;
    std::string capitalised = word;
    if (capitalised[0] >= 'a' && capitalised[0] <= 'z')
      capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    identity.windowClass += capitalised;
  }
  // Happens when the first word alone is too long.
  if (identity.applicationId.empty()) return {"vur", "Vur"};
  return identity;
}

Identity BundleIdentity(const std::u16string* productName) {
  Identity identity = IdentityOf(productName);
  // Only the application id is replaced; the window class still comes from the product name.
  if (auto id = BundleApplicationId()) identity.applicationId = std::move(*id);
  return identity;
}

std::string BundleIconPath() { return platform::ResourcesPath() + "/" + platform::kIconFile; }

}  // namespace product
