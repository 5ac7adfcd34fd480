// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The guard an interface file passes before the builder sees it: our own file and
// ordinary nesting pass; a file too large, nested too deep or not markup is refused, in
// bounded time and stack however deep the nesting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "winlayer/InterfaceFileGuard.h"

namespace {

std::string Nested(int boxes) {
  std::string text = "<interface><object class=\"GtkWindow\" id=\"VUR\">";
  for (int i = 0; i < boxes; ++i) text += "<child><object class=\"GtkBox\">";
  text += "<child><object class=\"GtkDrawingArea\" id=\"mVue:101\"/></child>";
  for (int i = 0; i < boxes; ++i) text += "</object></child>";
  return text + "</object></interface>";
}

// The view gets a property: one element deeper.
std::string WithProperty(std::string text) {
  const std::string view = "id=\"mVue:101\"/>";
  return text.replace(text.find(view), view.size(),
                      "id=\"mVue:101\"><property name=\"visible\">True</property></object>");
}

std::string OurInterfaceFile() {
  std::ifstream in(VUR_RESOURCES "/VUR.ui");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Check(const std::string& text) {
  return winlayer::CheckInterfaceFile(std::as_bytes(std::span(text)));
}

}  // namespace

TEST(CheckInterfaceFile, PassesWhatAWindowLayoutNeedsAndRefusesTheRest) {
  // Nested(n) puts the view 2n + 4 elements deep: 64 for 30 boxes.
  const std::string padding = "<!--" + std::string(winlayer::kMaxInterfaceFileBytes, ' ');
  struct Case {
    const char* what;
    std::string text;
    const char* refusal;  // null: passes
  };
  const Case cases[] = {
      {"our own file", OurInterfaceFile(), nullptr},
      {"the deepest nesting allowed", Nested(30), nullptr},
      {"one level deeper", WithProperty(Nested(30)), "deeper than 64"},
      {"nested two levels too deep", Nested(31), "deeper than 64"},
      {"20,000 nested boxes", Nested(20000), "deeper than 64"},
      {"over 1 MiB", padding + "--><interface/>", "over 1048576 bytes"},
      {"not markup", "\x01\xff not an interface file", "line 1"},
      {"empty", "", "empty"},
      {"cut inside an element", Nested(3).substr(0, 100), "ended unexpectedly"},
  };
  for (const Case& c : cases) {
    const auto refusal = Check(c.text);
    if (c.refusal == nullptr) {
      EXPECT_FALSE(refusal) << c.what << ": " << refusal.value_or("");
    } else {
      ASSERT_TRUE(refusal) << c.what;
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.what << ": " << *refusal;
    }
  }
}
