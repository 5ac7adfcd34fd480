// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The focus ring's order without a display: round both ends, from nowhere, kept across a
// new list, and handed from a field that went to the button its Enter pressed.
#include <gtest/gtest.h>

#include <vector>

#include "winlayer/FocusRing.h"

namespace {

using winlayer::FocusItem;
using winlayer::FocusRing;

// A stand-in for an edit field: the ring only compares the pointer.
GtkWidget* const kField = reinterpret_cast<GtkWidget*>(0x10);

std::vector<FocusItem> Items(std::vector<int> commands) {
  std::vector<FocusItem> items;
  for (int c : commands) items.push_back({c, {}, c == 3 ? kField : nullptr, c == 3 ? 5 : 0, u""});
  return items;
}

int Walk(FocusRing& ring, bool backwards) {
  const FocusItem* item = ring.Step(backwards);
  return item != nullptr ? item->command : 0;
}

TEST(FocusRing, StepsRoundBothEndsFromNowhere) {
  struct Case {
    bool backwards;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{false, {1, 2, 3, 4, 5, 1, 2}}, Case{true, {5, 4, 3, 2, 1, 5}}}) {
    FocusRing ring;
    ring.SetItems(Items({1, 2, 3, 4, 5}));
    EXPECT_EQ(ring.Current(), nullptr);
    std::vector<int> got;
    for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(Walk(ring, c.backwards));
    EXPECT_EQ(got, c.expected) << (c.backwards ? "backwards" : "forwards");
  }
}

TEST(FocusRing, EmptyRingStepsNowhere) {
  FocusRing ring;
  EXPECT_EQ(ring.Step(false), nullptr);
  EXPECT_FALSE(ring.MoveTo(1));
}

TEST(FocusRing, NewListKeepsTheItemOrHandsAFieldToItsButton) {
  struct Case {
    int on;
    std::vector<int> next;
    int expected;  // 0: on nothing
  };
  for (const Case& c : {Case{2, {1, 2, 5}, 2}, Case{3, {1, 2, 4, 5}, 5}, Case{4, {1, 2, 5}, 0},
                        Case{3, {1, 2, 4}, 0}}) {
    FocusRing ring;
    ring.SetItems(Items({1, 2, 3, 4, 5}));
    ASSERT_TRUE(ring.MoveTo(c.on));
    ring.SetItems(Items(c.next));
    const FocusItem* now = ring.Current();
    EXPECT_EQ(now != nullptr ? now->command : 0, c.expected) << "from " << c.on;
  }
}

TEST(FocusRing, FindsItsField) {
  FocusRing ring;
  ring.SetItems(Items({1, 3}));
  ASSERT_NE(ring.FindControl(kField), nullptr);
  EXPECT_EQ(ring.FindControl(kField)->command, 3);
  EXPECT_EQ(ring.FindControl(nullptr), nullptr);
  EXPECT_FALSE(ring.Shown());
}

}  // namespace
