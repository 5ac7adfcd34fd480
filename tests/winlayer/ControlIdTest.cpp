// SPDX-FileCopyrightText: 2026 The vur developers
// SPDX-License-Identifier: Zlib
// Builder ids carrying (signature, number) pairs.
#include <gtest/gtest.h>

#include "winlayer/InterfaceFile.h"

namespace {

using winlayer::ControlId;
using winlayer::FourCharCode;
using winlayer::ParseControlId;

TEST(ControlId, BuilderIdsCarryTheirPairs) {
  struct Case {
    const char* id;
    std::optional<ControlId> expected;
  };
  // The signature is four characters or a lone 0, which stands for zero: "1111" is the bytes
  // 0x31313131, yet "0" is 0 and "00" is refused. The number may be negative and must run up to
  // the end or a #, whose tail is dropped; 99999999999 is refused because it does not fit in 32
  // bits.
  const Case cases[] = {
      {"mVue:101", ControlId{FourCharCode("mVue"), 101}},
      {"mVue:101#VUR", ControlId{FourCharCode("mVue"), 101}},
      {"2222:8", ControlId{FourCharCode("2222"), 8}},
      {"1111:4", ControlId{0x31313131u, 4}},
      {"0:16", ControlId{0, 16}},
      {"0:16#second", ControlId{0, 16}},
      {"3333:-1", ControlId{FourCharCode("3333"), -1}},
      {"VUR", std::nullopt},
      {"", std::nullopt},
      {"mVue", std::nullopt},
      {"mVue:", std::nullopt},
      {"mVue:1x", std::nullopt},
      {"mVu:101", std::nullopt},
      {"mVuee:101", std::nullopt},
      {"00:16", std::nullopt},
      {"mVue:99999999999", std::nullopt},
      {"#mVue:101", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ParseControlId(c.id), c.expected);
  }
}

TEST(ControlId, FourCharCodeHasTheFirstCharacterHigh) {
  // The bytes read in string order: m is 0x6D, V 0x56, u 0x75, e 0x65.
  EXPECT_EQ(FourCharCode("mVue"), 0x6D567565u);
  EXPECT_EQ(FourCharCode("OPFX"), 0x4F504658u);
}

}  // namespace
