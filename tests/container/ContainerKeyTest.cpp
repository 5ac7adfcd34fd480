// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// The container key from the first line of the launch configuration.
#include <gtest/gtest.h>

#include <string>

#include "product/MemBuffer.h"

namespace {

struct KeyCase {
  const char* name;
  std::string text;
  std::string key;
};

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(ContainerKey, BuildsOneByteFromEachGroupOfThree) {
  // Each group of three characters is read as a number, and the low byte of its complement is the
  // key byte: 100 gives 255 - 100 = 155. 300 is 0x12C, whose low byte 0x2C gives 0xD3. In the case
  // with blanks and signs the third group, -01, has the complement 0, so the key ends after two
  // bytes.
  const KeyCase cases[] = {
      {"three full groups", "000001100", Bytes({255, 254, 155})},
      {"short last group of one", "1001", Bytes({155, 254})},
      {"short last group of two", "10012", Bytes({155, 243})},
      {"a 255 group ends the key", "001255003", Bytes({254})},
      {"255 first gives no key", "255001", ""},
      {"values above 255 keep the low 8 bits of the complement", "256300", Bytes({255, 0xD3})},
      {"a value whose complement has a zero low byte ends the key", "001511002", Bytes({254})},
      {"leading blanks and a sign are read", " 12+12-01", Bytes({243, 243})},
      {"non-digits read as 0", "abc", Bytes({255})},
      {"digits stop at the first other byte", "1a2", Bytes({254})},
      {"a carriage return is a group of its own", "123\r", Bytes({132, 255})},
      {"empty text", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BuildContainerKey(c.text), c.key) << c.name;
  }
}

TEST(ContainerKey, LongestKeyTextIsAcceptedOneMoreCharacterIsNot) {
  const std::string longest(762, '1');  // 254 groups of "111"
  // The limit is 762 characters; with one more the whole text is refused and the key is empty, not
  // cut to 254 bytes.
  EXPECT_EQ(BuildContainerKey(longest).size(), 254u);
  EXPECT_EQ(BuildContainerKey(longest + "1"), "");
}

}  // namespace
