// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Text drawing: colour arithmetic, baseline placement, centring on the ink's width, the
// shadowed form, the ignored length and font fallback. Checked on rendered pixels of
// in-memory surfaces; anti-aliased edges are compared by bounds, not by exact values.
#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include "PixelTools.h"
#include "draw/Text.h"
#include "draw/TextBound.h"
#include "draw/TextLayout.h"
#include "draw/TextStyle.h"
#include "platform/ScopedValue.h"

using namespace drawtest;

namespace {

class TextOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_style = CreateTextStyle();
    g_TextAlign = 0;
    SetTextFont("Arial", 11);
    SetTextColor(0);
  }
  void TearDown() override {
    DisposeTextStyle(g_style);
    g_style = nullptr;
    g_TextAlign = 0;
  }

  static BitmapHolder Canvas() { return BitmapHolder(CreateBitmap(700, 200)); }

  // Ink bounds of text drawn alone at (x, y) on a clear canvas.
  static std::optional<Box> InkOf(const std::u16string& text, int x, int y, int length = -1) {
    BitmapHolder canvas = Canvas();
    TextOut(canvas.get(), x, y, &text, length < 0 ? static_cast<int>(text.size()) : length);
    return InkBounds(canvas.get());
  }
};

float Channel(unsigned value) { return static_cast<float>(value / 255.0); }

}  // namespace

TEST_F(TextOutTest, SetTextColorSplitsTheLowThreeBytes) {
  struct Case {
    unsigned long colour;
    unsigned red, green, blue;
  };
  const Case cases[] = {
      {0x588080, 128, 128, 88},                             // 5800064
      {0xafffff, 255, 255, 175},                            // light yellow
      {0x000000, 0, 0, 0},          {0xFF010203, 3, 2, 1},  // the top byte is ignored
      {0x123456, 0x56, 0x34, 0x12},
  };
  for (const Case& c : cases) {
    SetTextColor(c.colour);
    EXPECT_EQ(g_style->red, Channel(c.red)) << std::hex << c.colour;
    EXPECT_EQ(g_style->green, Channel(c.green)) << std::hex << c.colour;
    EXPECT_EQ(g_style->blue, Channel(c.blue)) << std::hex << c.colour;
    EXPECT_EQ(g_style->alpha, 1.0f);
  }
}

TEST_F(TextOutTest, SetTextFontKeepsNameAndSizeUntilChanged) {
  SetTextFont("Arial", 12);
  SetTextColor(0x0000FF);
  EXPECT_EQ(g_style->fontName, "Arial");
  EXPECT_EQ(g_style->size, 12);
  EXPECT_EQ(g_style->red, 1.0f);
}

TEST_F(TextOutTest, AFullNameChoosesFamilyAndStyle) {
  const std::u16string text = u"Newsletter";
  BitmapHolder canvas = Canvas();
  auto widthIn = [&](const char* name) {
    SetTextFont(name, 20);
    return TextInkWidth(MakeTextLayout(canvas.get(), text, *g_style).get());
  };
  const int regular = widthIn("Arial");
  EXPECT_GT(widthIn("Arial Bold"), regular);
  EXPECT_EQ(widthIn("Liberation Sans"), regular);  // what "Arial" stands for here
  EXPECT_NE(widthIn("Liberation Mono"), regular);
  // A name that cannot be found still draws, in whatever font matching picks.
  SetTextFont("No Such Font 2", 20);
  EXPECT_TRUE(InkOf(text, 10, 50));
}

TEST_F(TextOutTest, TheBaselineStartsAtThePoint) {
  // "H" has a flat bottom on the baseline and a small left bearing.
  SetTextFont("Arial", 40);
  std::optional<Box> ink = InkOf(u"H", 100, 120);
  ASSERT_TRUE(ink);
  EXPECT_EQ(ink->bottom, 119);  // the row above the baseline is the last one inked
  EXPECT_GE(ink->left, 100);
  EXPECT_LE(ink->left, 104);
  // 40 points are 40 pixels here: a capital is about 0.72 em high.
  EXPECT_NEAR(ink->bottom - ink->top + 1, 29, 2);
}

TEST_F(TextOutTest, CentringMovesThePenBackByHalfTheInkWidthCutTowardsZero) {
  // Look for a text and size whose image is exactly 101 pixels wide (odd, so the cut
  // towards zero shows).
  std::u16string text;
  int size = 0;
  int width = 0;
  for (const char16_t* candidate : {u"Tell a friend", u"Newsletter", u"Hello World"}) {
    for (int s = 8; s <= 40 && width != 101; ++s) {
      SetTextFont("Arial", s);
      BitmapHolder canvas = Canvas();
      width = TextInkWidth(MakeTextLayout(canvas.get(), candidate, *g_style).get());
      size = s;
      text = candidate;
    }
  }
  ASSERT_EQ(width, 101) << "no text and size give 101 pixels";
  SetTextFont("Arial", size);
  g_TextAlign = 0;
  std::optional<Box> atPen = InkOf(text, 350, 100);
  g_TextAlign = 2;
  std::optional<Box> centred = InkOf(text, 350, 100);
  ASSERT_TRUE(atPen && centred);
  EXPECT_EQ(atPen->right - atPen->left + 1, 101);
  EXPECT_EQ(centred->left, atPen->left - 50);  // pen at 300 instead of 350
  EXPECT_EQ(centred->top, atPen->top);
  g_TextAlign = 1;  // only 2 centres
  EXPECT_EQ(InkOf(text, 350, 100)->left, atPen->left);
}

TEST_F(TextOutTest, TheLengthArgumentIsIgnored) {
  const std::u16string text = u"Play now";
  std::optional<Box> whole = InkOf(text, 10, 50);
  ASSERT_TRUE(whole);
  for (int length : {0, 1, 3, 100}) {
    std::optional<Box> ink = InkOf(text, 10, 50, length);
    ASSERT_TRUE(ink) << length;
    EXPECT_EQ(ink->right, whole->right) << length;
  }
}

TEST_F(TextOutTest, NothingIsDrawnWithoutTextOrTarget) {
  BitmapHolder canvas = Canvas();
  TextOut(canvas.get(), 10, 50, nullptr, 5);
  const std::u16string empty;
  TextOut(canvas.get(), 10, 50, &empty, 0);
  TextOut(nullptr, 10, 50, &empty, 0);
  EXPECT_FALSE(InkBounds(canvas.get()));
}

TEST_F(TextOutTest, TextOutHelpLeavesALeftEdgeInColourOneAndKeepsColourTwo) {
  SetTextFont("Arial", 60);
  BitmapHolder canvas = Canvas();
  const std::u16string bar = u"l";
  TextOutHelp(canvas.get(), 100, 150, &bar, 1, 0x000000, 0xafffff);
  std::optional<Box> ink = InkBounds(canvas.get());
  ASSERT_TRUE(ink);
  int opaqueYellow = 0;
  for (int y = ink->top; y <= ink->bottom; ++y) {
    const uint32_t edge = PixelAt(canvas.get(), ink->left, y);
    if (Alpha(edge) != 0) {
      EXPECT_EQ(edge & 0xFFFFFF, 0u) << "left edge at row " << y;
    }
    for (int x = ink->left; x <= ink->right; ++x) {
      const uint32_t p = PixelAt(canvas.get(), x, y);
      if (Alpha(p) == 0xFF && (p & 0xFFFFFF) == 0xFFFFAF) ++opaqueYellow;
    }
  }
  EXPECT_GT(opaqueYellow, 100);
  // The style keeps colour two: plain text now comes out light yellow.
  EXPECT_EQ(g_style->blue, Channel(175));
  BitmapHolder next = Canvas();
  TextOut(next.get(), 100, 150, &bar, 1);
  int yellow = 0, other = 0;
  for (uint32_t p : Pixels(next.get())) {
    if (Alpha(p) != 0xFF) continue;
    ((p & 0xFFFFFF) == 0xFFFFAF ? yellow : other)++;
  }
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(other, 0);
}

TEST_F(TextOutTest, CharactersTheFontLacksComeFromAnotherFont) {
  // U+2713 (check mark) and U+4E2D are not in Arial's metric twin; another installed
  // font has to draw them, and a missing-glyph box must not appear.
  SetTextFont("Arial", 30);
  int drawn = 0;
  for (const std::u16string& text : {std::u16string(u"\u2713"), std::u16string(u"\u4E2D")}) {
    BitmapHolder canvas = Canvas();
    PangoLayoutHolder layout = MakeTextLayout(canvas.get(), text, *g_style);
    ASSERT_TRUE(layout);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    bool anyUnknown = false;
    std::string families;
    for (GSList* run = line->runs; run != nullptr; run = run->next) {
      auto* item = static_cast<PangoGlyphItem*>(run->data);
      for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
        if (item->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) anyUnknown = true;
      }
      PangoFontDescription* used = pango_font_describe(item->item->analysis.font);
      families += pango_font_description_get_family(used);
      pango_font_description_free(used);
    }
    if (anyUnknown) continue;  // no installed font has it at all
    ++drawn;
    EXPECT_EQ(families.find("Liberation Sans"), std::string::npos) << families;
    TextOut(canvas.get(), 10, 100, &text, 1);
    EXPECT_TRUE(InkBounds(canvas.get()));
  }
  if (drawn == 0) GTEST_SKIP() << "no installed font has either character";
}

TEST_F(TextOutTest, DrawsWithDefaultsBeforeAStyleExists) {
  DisposeTextStyle(g_style);
  g_style = nullptr;
  SetTextColor(0xFF);  // no style: no effect, no crash
  EXPECT_TRUE(InkOf(u"Hi", 10, 50));
}

// A 30,000-character name once took seconds to lay out for every frame. What is drawn is
// its first 512 units and an ellipsis, centred as a text of that length; the name's middle
// (here another letter) never shows.
TEST_F(TextOutTest, ATextFarWiderThanTheScreenIsCutBeforeLayout) {
  const std::u16string name = std::u16string(1000, u'i') + std::u16string(29000, u'W');
  const std::u16string shown = draw::BoundText(name, draw::kDrawnTextLimit);
  ASSERT_EQ(shown, std::u16string(512, u'i') + u"\u2026");
  g_TextAlign = 2;
  BitmapHolder whole = Canvas();
  BitmapHolder cut = Canvas();
  TextOutHelp(whole.get(), 350, 100, &name, 0, 0, 0xafffff);
  TextOutHelp(cut.get(), 350, 100, &shown, 0, 0, 0xafffff);
  EXPECT_EQ(Pixels(whole.get()), Pixels(cut.get()));
}

TEST_F(TextOutTest, ALineBreakStartsTheNextLineBelowNotAGlyph) {
  // "H" above "H": each line's ink as tall as one "H", the second one line height lower,
  // from the same x; nothing is drawn for the break itself.
  SetTextFont("Arial", 40);
  g_TextAlign = 0;
  std::optional<Box> one = InkOf(u"H", 100, 120);
  ASSERT_TRUE(one);
  for (const char16_t* text : {u"H\nH", u"H\r\nH", u"H\rH"}) {
    std::optional<Box> two = InkOf(text, 100, 120);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->top, one->top);
    EXPECT_EQ(two->left, one->left);
    EXPECT_EQ(two->right, one->right);              // no "↵" beside the first H
    EXPECT_NEAR(two->bottom - one->bottom, 46, 3);  // one line height at 40 pixels
  }
  // Centred, each line is centred on x by its own width.
  std::optional<Box> wide, lines;
  {
    const platform::ScopedValue centred(g_TextAlign, 2);
    wide = InkOf(u"HHH", 300, 120);
    lines = InkOf(u"HHH\nH", 300, 120);
  }
  ASSERT_TRUE(wide && lines);
  EXPECT_EQ(lines->left, wide->left);
  EXPECT_EQ(lines->right, wide->right);
}
