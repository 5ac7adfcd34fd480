// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The address check: what passes and what fails, Mac Roman text and beyond.
#include <gtest/gtest.h>

#include <string>

#include "net/ValidateEmail.h"

namespace {

// Runs ValidateEmail over a table of short texts, then over inputs a plain literal cannot carry or
// that strain the matcher: embedded NULs, a null pointer, a lone surrogate and texts of 20000
// characters. The accepted shape is a stretch, an at sign, a stretch, a dot and a stretch, found
// anywhere in the text.
struct Case {
  const char16_t* text;
  bool passes;
  const char* why;
};

const Case kCases[] = {
    {u"a@b.c", true, "five characters: the pattern's shortest match"},
    {u"@b.c", false, "begins with the at sign"},
    {u"x@.c", false, "dot straight after the at sign, no later dot"},
    {u"a@b.", false, "ends with its only dot after the at sign"},
    {u"ab.cd", false, "no at sign"},
    {u"", false, "empty"},
    {u"a@b.c.d", true, "two dots after the at sign"},
    {u"a@@b.c", true, "two at signs in a row between letters"},
    {u"a @ b.c", true, "spaces before and after the at sign"},
    {u"a@b.c and more words", true, "further words after the last letter"},
    {u"  a@b.c  ", true, "a search, not a whole-string match"},
    {u"a\n@\nb\n.\nc", true, "line breaks count as characters"},
    {u"a.b@c", false, "the dot must come after the at sign"},
    {u"@@.", false, "too short for the three stretches"},
    {u"\u00e9@\u00e8.\u00fc", true, "Mac Roman letters count as characters"},
    {u"\u00e9t\u00e9@caf\u00e9.fr", true, "accented address"},
    {u"\u2206@\uF8FF.c", true, "increment and the Apple logo are Mac Roman (0xC6, 0xF0)"},
    {u"\u0142@b.c", false, "a letter without a Mac Roman byte fails"},
    {u"a@b.c\u4e2d", false, "one non-Mac-Roman character anywhere fails"},
    {u"a@b.c\U0001F600", false, "a character beyond the basic plane fails"},
};

TEST(ValidateEmail, Table) {
  for (const Case& c : kCases) {
    // Built from a bare pointer, the text ends at its first NUL, so texts with a NUL inside cannot
    // be rows of this table.
    const std::u16string text(c.text);
    EXPECT_EQ(ValidateEmail(&text), c.passes) << c.why;
  }
}

TEST(ValidateEmail, NulEndsTheTextAsItAlwaysHas) {
  // The explicit length 6 keeps the NUL and what follows it in the string. The check sees only
  // "a@b", which has no dot, and fails.
  const std::u16string cut(u"a@b\0.c", 6);
  EXPECT_FALSE(ValidateEmail(&cut));
  const std::u16string whole(u"a@b.c\0x", 7);
  EXPECT_TRUE(ValidateEmail(&whole));
}

TEST(ValidateEmail, NullAndUnpairedSurrogateFail) {
  EXPECT_FALSE(ValidateEmail(nullptr));
  // A high surrogate with no partner after an address that would pass without it.
  const std::u16string broken(u"a@b.c\xD800");
  EXPECT_FALSE(ValidateEmail(&broken));
}

TEST(ValidateEmail, LongTextsEndWithAnAnswer) {
  const std::u16string noAt(20000, u'a');
  EXPECT_FALSE(ValidateEmail(&noAt));
  const std::u16string longAddress = std::u16string(20000, u'a') + u"@b.c";
  EXPECT_TRUE(ValidateEmail(&longAddress));
  // Each at sign could be the separator and no dot ever completes a match, so a matcher that
  // backtracks has the most starts to try here.
  std::u16string atsNoDot(20000, u'@');
  EXPECT_FALSE(ValidateEmail(&atsNoDot));
}

}  // namespace
