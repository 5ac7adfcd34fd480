// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Which links the launcher hands to a URL handler: absolute URIs in strict form only.
#include <gtest/gtest.h>

#include <string>

#include "platform/UriOpener.h"
#include "platform/UriSyntax.h"

namespace {

struct Case {
  const char16_t* text;
  bool absolute;
};

TEST(UriOpener, OnlyAbsoluteUrisInStrictForm) {
  const Case cases[] = {
      {u"http://127.0.0.1:8642/", true},
      {u"https://example.com/a?b=c&d=%20e#f", true},
      {u"vurtest://page/x?y=1", true},
      {u"mailto:someone@example.com", true},
      {u"", false},
      {u"example.com/page", false},  // no scheme: a relative reference
      {u"/just/a/path", false},
      {u"http://exa mple.com/", false},    // a space cannot be in a URL
      {u"http://example.com/%zz", false},  // a broken escape
      {u"1http://example.com/", false},    // a scheme starts with a letter
      {u"not a url at all", false},
      {u"http://example.com:80x/", false},  // a port is digits
      {u"http://[::1]:8642/", true},
      {u"http://example.com/%4", false},  // an escape cut short
  };
  for (const Case& c : cases) {
    const std::u16string text(c.text);
    const std::string narrow(text.begin(), text.end());
    EXPECT_EQ(platform::IsAbsoluteUri(text), c.absolute) << narrow;
    // The launcher's own check, where GLib is older than its URI parser, agrees.
    EXPECT_EQ(platform::IsAbsoluteUriSyntax(narrow), c.absolute) << narrow;
  }
}

TEST(UriOpener, AbsentOrInvalidOpensNothing) {
  // Neither reaches the handler lookup, so no display is needed.
  EXPECT_FALSE(platform::OpenUri(nullptr, nullptr));
  const std::u16string relative = u"no scheme here";
  EXPECT_FALSE(platform::OpenUri(&relative, nullptr));
}

}  // namespace
