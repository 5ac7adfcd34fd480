// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Cutting texts to what a screen line or a box can show: short texts unchanged, long ones
// cut at a unit or line limit with an ellipsis, surrogate pairs kept whole.
#include <gtest/gtest.h>

#include "draw/TextBound.h"

using draw::BoundText;
using draw::TextLimit;

TEST(BoundText, KeepsTextsWithinTheLimitAndCutsLongerOnesWithAnEllipsis) {
  struct Case {
    std::u16string text;
    TextLimit limit;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"", {5, 2}, u""},
      {u"abcde", {5, 2}, u"abcde"},
      {u"abcdef", {5, 2}, u"abcde\u2026"},
      {u"one\ntwo", {50, 2}, u"one\ntwo"},
      {u"one\ntwo\n", {50, 2}, u"one\ntwo\n"},  // a final line end starts no line
      {u"one\ntwo\nthree", {50, 2}, u"one\ntwo\u2026"},
      {u"one\r\ntwo\r\nthree", {50, 2}, u"one\r\ntwo\u2026"},
      {u"one\rtwo\rthree", {50, 2}, u"one\rtwo\u2026"},
      {u"a\n\n\nb", {50, 2}, u"a\n\u2026"},
      {u"one\ntwo\nthree", {5, 2}, u"one\nt\u2026"},      // the unit limit within the lines
      {u"one\ntwo\nthree", {50, 0}, u"one\ntwo\nthree"},  // 0: lines are not counted
      {u"ab\U0001F600cd", {3, 1}, u"ab\u2026"},           // the pair is not split
      {u"ab\U0001F600cd", {4, 1}, u"ab\U0001F600\u2026"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoundText(c.text, c.limit), c.expected)
        << "limit " << c.limit.units << "/" << c.limit.lines << ", length " << c.text.size();
  }
}

TEST(BoundText, TheLimitsKeepOrdinaryScreenAndBoxTextsWhole) {
  const std::u16string name(512, u'N');
  EXPECT_EQ(BoundText(name, draw::kDrawnTextLimit), name);
  const std::u16string longName(30000, u'N');
  EXPECT_EQ(BoundText(longName, draw::kDrawnTextLimit), name + u"\u2026");
  std::u16string sixteenLines;
  for (int i = 0; i < 16; ++i) sixteenLines += u"A line of a box.\n";
  EXPECT_EQ(BoundText(sixteenLines, draw::kBoxTextLimit), sixteenLines);
  EXPECT_EQ(BoundText(sixteenLines + u"more", draw::kBoxTextLimit),
            sixteenLines.substr(0, sixteenLines.size() - 1) + u"\u2026");
}
