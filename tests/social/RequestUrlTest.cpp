// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Template expansion and the two request URLs: what a value turns into on the wire.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "net/RequestUrl.h"
#include "net/SimpleGetURL.h"
#include "net/TemplateExpander.h"
#include "platform/TextCodec.h"

namespace {

std::string Utf8(const std::u16string& s) { return platform::Utf16ToUtf8(s); }

struct ExpandCase {
  const char16_t* templ;
  std::vector<std::u16string> args;
  const char16_t* expected;
};

TEST(ExpandTemplate, Table) {
  const ExpandCase cases[] = {
      {u"", {}, u""},
      {u"plain text", {u"unused"}, u"plain text"},
      {u"a%%sb", {u"X"}, u"aXb"},
      {u"%@-%s", {u"A", u"B"}, u"A-B"},
      {u"%%s and %s and %@", {u"1", u"2", u"3"}, u"1 and 2 and 3"},
      {u"100%%", {}, u"100%"},
      {u"100%% sure", {}, u"100% sure"},
      {u"%d %x %i %5s %1$@ %", {u"A"}, u"%d %x %i %5s %1$@ %"},
      {u"tail %", {}, u"tail %"},
      {u"%@ and %@", {u"A"}, u"A and "},
      {u"%%s", {}, u""},
      {u"%@", {u"A", u"B", u"C"}, u"A"},
      {u"%%%s", {u"X"}, u"%@"},
      {u"%%%%s", {u"X"}, u"%X"},
      {u"%@|%@", {u"%s", u"%%"}, u"%s|%%"},
      {u"Tell a friend about %%s!",
       {u"Caf\u00e9 \u0142"},
       u"Tell a friend about Caf\u00e9 \u0142!"},
  };
  for (const ExpandCase& c : cases) {
    EXPECT_EQ(Utf8(ExpandTemplate(c.templ, c.args)), Utf8(c.expected))
        << "template " << Utf8(c.templ);
  }
}

struct TafCase {
  const char16_t* templ;
  const char16_t* playerName;
  const char16_t* productName;  // null: absent
  const char16_t* playerMail;
  const char16_t* friendName;
  const char16_t* friendMail;
  const char* expected;  // null: the URL cannot be built
};

constexpr const char16_t* kTaf = u"http://h/taf?n=%%s&p=%%s&e=%%s&fn=%%s&fe=%%s";

TEST(BuildTellAFriendUrl, Table) {
  const TafCase cases[] = {
      {kTaf, u"Ann", u"Game", u"a@b.c", u"Bob", u"d@e.f",
       "http://h/taf?n=Ann&p=Game&e=a%40b.c&fn=Bob&fe=d%40e.f"},
      {kTaf, u"Tom & Jerry", u"Game", u"a@b.c", u"Bob", u"d@e.f",
       "http://h/taf?n=Tom+%26+Jerry&p=Game&e=a%40b.c&fn=Bob&fe=d%40e.f"},
      {kTaf, u"50% off", u"G", u"x", u"%%s", u"%d",
       "http://h/taf?n=50%25+off&p=G&e=x&fn=%25%25s&fe=%25d"},
      {kTaf, u"a+b=c?d#e/f", u"G", u"x", u"y", u"z",
       "http://h/taf?n=a%2Bb%3Dc%3Fd%23e%2Ff&p=G&e=x&fn=y&fe=z"},
      {kTaf, u"A-z.0_9~", u"G", u"x", u"y", u"z", "http://h/taf?n=A-z.0_9~&p=G&e=x&fn=y&fe=z"},
      {kTaf, u"Ren\u00e9e", u"Caf\u00e9 Game", u"x", u"y", u"z",
       "http://h/taf?n=Ren%8Ee&p=Caf%8E+Game&e=x&fn=y&fe=z"},
      {kTaf, u"Ann", nullptr, u"x", u"y", u"z", "http://h/taf?n=Ann&p=&e=x&fn=y&fe=z"},
      {kTaf, u"Ann", u"\u0141\u00f3d\u017a", u"x", u"y", u"z",
       "http://h/taf?n=Ann&p=&e=x&fn=y&fe=z"},
      {kTaf, u"\u0141ukasz", u"G", u"x", u"y", u"z", nullptr},
      {kTaf, u"Ann", u"G", u"x", u"y", u"\u4e2d@b.c", nullptr},
      {kTaf, u" ", u"G", u"x", u"y", u"z", "http://h/taf?n=+&p=G&e=x&fn=y&fe=z"},
      {u"http://h/t?msg=hello there&n=%%s", u"A B", u"G", u"x", u"y", u"z",
       "http://h/t?msg=hello+there&n=A+B"},
      {u"http://h/t?d=%d&pct=100%%&n=%%s", u"A", u"G", u"x", u"y", u"z",
       "http://h/t?d=%d&pct=100%&n=A"},
      {u"http://h/t?a=%%s&b=%%s&c=%%s&d=%%s&e=%%s&f=%%s", u"1", u"2", u"3", u"4", u"5",
       "http://h/t?a=1&b=2&c=3&d=4&e=5&f="},
      {u"http://h/t?only=%%s", u"1", u"2", u"3", u"4", u"5", "http://h/t?only=1"},
      {u"http://h/t?name=%s&product=%@", u"1", u"2", u"3", u"4", u"5",
       "http://h/t?name=1&product=2"},
  };
  for (const TafCase& c : cases) {
    const std::u16string product = c.productName ? c.productName : u"";
    const auto url = BuildTellAFriendUrl(c.templ, c.playerName, c.productName ? &product : nullptr,
                                         c.playerMail, c.friendName, c.friendMail);
    if (c.expected == nullptr) {
      EXPECT_FALSE(url.has_value()) << "name " << Utf8(c.playerName);
    } else {
      ASSERT_TRUE(url.has_value()) << c.expected;
      EXPECT_EQ(Utf8(*url), c.expected);
    }
  }
}

struct SubCase {
  const char16_t* templ;
  const char16_t* productName;  // null: absent
  const char16_t* mail;
  const char* expected;  // null: the URL cannot be built
};

constexpr const char16_t* kSub = u"http://h/sub?p=%%s&m=%%s";

TEST(BuildSubscribeUrl, Table) {
  const SubCase cases[] = {
      {kSub, u"Game", u"a@b.c", "http://h/sub?p=Game&m=a%40b.c"},
      {kSub, u"My Game", u"a b@c.d", "http://h/sub?p=My%20Game&m=a%20b%40c.d"},
      {kSub, u"Tom & Jerry", u"x&admin=1@b.c",
       "http://h/sub?p=Tom%20%26%20Jerry&m=x%26admin%3D1%40b.c"},
      {kSub, u"100%", u"%%s@b.c", "http://h/sub?p=100%25&m=%25%25s%40b.c"},
      {kSub, u"G", u"%d@b.c", "http://h/sub?p=G&m=%25d%40b.c"},
      {kSub, u"Caf\u00e9", u"\u00e9@b.c", "http://h/sub?p=Caf%8E&m=%8E%40b.c"},
      {kSub, u"\u2206 \uF8FF", u"\u2206@b.c", "http://h/sub?p=%C6%20%F0&m=%C6%40b.c"},
      {kSub, nullptr, u"a@b.c", "http://h/sub?p=&m=a%40b.c"},
      {kSub, u"\u0141\u00f3d\u017a", u"a@b.c", nullptr},
      {kSub, u"G", u"\u0142@b.c", nullptr},
      {u"http://h/s?list=news letter&m=%%s&p=%%s", u"G", u"a@b.c",
       "http://h/s?list=news%20letter&m=G&p=a%40b.c"},
      // The template's own text: what a URL cannot carry is encoded, its own escapes,
      // "%" and the reserved characters are not.
      {u"http://h/s?l=game%20news&t=a\tb\x7f&q=\"<>\\^`{|}&r=:/?#[]@!$&'()*+,;=&m=%%s", u"G",
       u"a@b.c",
       "http://h/s?l=game%20news&t=a%09b%7F&q=%22%3C%3E%5C%5E%60%7B%7C%7D&r=:/"
       "?#[]@!$&'()*+,;=&m=G"},
      {u"http://h/caf\u00e9/\u2206/\u0142?m=%%s", u"G", u"a@b.c", "http://h/caf%8E/%C6/%C5%82?m=G"},
      {u"http://h/s?m=%%s", u"G", u"a@b.c", "http://h/s?m=G"},
      {u"http://h/s?p=%%s&m=%%s&x=%%s&y=%d&z=100%%", u"G", u"a@b.c",
       "http://h/s?p=G&m=a%40b.c&x=&y=%d&z=100%"},
  };
  for (const SubCase& c : cases) {
    const std::u16string product = c.productName ? c.productName : u"";
    const auto url = BuildSubscribeUrl(c.templ, c.productName ? &product : nullptr, c.mail);
    if (c.expected == nullptr) {
      EXPECT_FALSE(url.has_value()) << "mail " << Utf8(c.mail);
    } else {
      ASSERT_TRUE(url.has_value()) << c.expected;
      EXPECT_EQ(Utf8(*url), c.expected);
    }
  }
}

TEST(HttpTotalTimeoutMs, EnvironmentMayOnlyLowerTheLimit) {
  const struct {
    const char* value;  // null: unset
    long expected;
  } cases[] = {
      {nullptr, 15000}, {"2000", 2000}, {"1", 1},        {"15000", 15000}, {"60000", 15000},
      {"0", 15000},     {"-5", 15000},  {"12ab", 15000}, {"", 15000},      {" 300", 15000},
  };
  for (const auto& c : cases) {
    if (c.value == nullptr) {
      unsetenv("VUR_HTTP_TIMEOUT_MS");
    } else {
      setenv("VUR_HTTP_TIMEOUT_MS", c.value, 1);
    }
    EXPECT_EQ(HttpTotalTimeoutMs(), c.expected) << (c.value ? c.value : "(unset)");
  }
  unsetenv("VUR_HTTP_TIMEOUT_MS");
}

}  // namespace
